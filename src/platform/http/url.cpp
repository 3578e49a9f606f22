/*
 * Joins a base to a path, and percent-encodes text byte by byte.
 */
#include "platform/http/url.h"

#include <fmt/core.h>

namespace tandrel {
namespace {

bool NeedsNoEscape(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

std::string JoinUrl(std::string_view base, std::string_view path) {
  if (base.ends_with('/')) base.remove_suffix(1);
  return std::string(base).append(path);
}

std::string EscapeForUrl(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // The cast keeps bytes above 127 from being formatted as negative numbers: "é" in UTF-8
    // becomes "%C3%A9", and a space "%20".
    escaped += NeedsNoEscape(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

}  // namespace tandrel

/*
 * Turns a mail and its log files into the JSON document that FirebaseManager::TriggerEmail stores.
 */
#include "services/documents/mail.h"

#include <filesystem>

#include "engine/core/json.h"

namespace tandrel {
namespace {

// Packs up to three bytes into 24 bits and writes them as four digits of six bits, padding a short
// last group. "M" (77) gives 77 << 16, so digits 19 and 16, then two pads: "TQ==".
std::string ToBase64(std::string_view bytes) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve(bytes.size() / 3 * 4 + 4);
  for (std::size_t start = 0; start < bytes.size(); start += 3) {
    const std::string_view group = bytes.substr(start, 3);
    std::uint32_t bits = 0;
    // Without the cast, a byte above 127 would be negative where char is signed, and its sign bits
    // would overwrite the group's earlier bytes.
    for (std::size_t i = 0; i < group.size(); ++i)
      bits |= static_cast<unsigned char>(group[i]) << (16 - 8 * i);
    for (std::size_t i = 0; i < 4; ++i) text += i <= group.size() ? kDigits[bits >> (18 - 6 * i) & 63] : '=';
  }
  return text;
}

}  // namespace

Json Mail::ToDictionary() const {
  Json attachments = Json::array();
  for (const auto& [path, bytes] : logFiles) {
    attachments.push_back({{"filename", std::filesystem::path(path).filename().string()},
                           {"contentType", "text/plain"},
                           {"encoding", "base64"},
                           {"content", ToBase64(bytes)}});
  }
  return {{"to", recipient},
          {"message", {{"subject", subject}, {"text", text}, {"attachments", std::move(attachments)}}}};
}

}  // namespace tandrel

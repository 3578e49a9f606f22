#include "engine/core/resources.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/engine.h"

namespace tandrel::Resources {
namespace {

bool StaysInside(std::string_view name) {
  return name.find('\0') == std::string_view::npos &&
         std::ranges::none_of(Split(name, '/'), [](auto& piece) { return piece.empty() || piece == ".."; });
}

}  // namespace

std::optional<std::string> Read(std::string_view fileName) {
  if (!StaysInside(fileName)) return std::nullopt;
  return ReadFile(std::filesystem::path(Engine::Current().ResourceFolder()) / fileName);
}

std::optional<std::string> LoadText(std::string_view name) {
  return Read(std::string(name) + ".json");
}

}  // namespace tandrel::Resources

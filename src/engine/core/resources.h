#pragma once

#include <optional>
#include <string>
#include <string_view>

// The files shipped with the game. A name is a relative path with "/" between its pieces; one that would
// reach outside the resource folder counts as absent.
namespace tandrel::Resources {

// By full file name: "Art/coin.svg".
std::optional<std::string> Read(std::string_view fileName);

// A JSON text by its name without the extension: "Levels/00001_Level".
std::optional<std::string> LoadText(std::string_view name);

}  // namespace tandrel::Resources

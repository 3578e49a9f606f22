#pragma once

#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The files shipped with the game. A name is a relative path with "/" between its pieces; one that would
// reach outside the resource folder counts as absent.
namespace tandrel::Resources {

// By full file name: "Art/coin.svg".
std::optional<std::string> Read(std::string_view fileName);

// A JSON text by its name without the extension: "Levels/00001_Level".
std::optional<std::string> LoadText(std::string_view name);

// The files directly in a few folders, read on a thread of their own as soon as the engine starts, so that
// the first screens need not wait for the disk. `Read` hands them out from here once all are in. "" is the
// resource folder itself.
class ReadAhead {
 public:
  ReadAhead(const std::string& resourceFolder, std::vector<std::string> folders);

  // None until all are in, and for any other file.
  const std::string* Find(std::string_view fileName) const;

 private:
  std::shared_future<std::map<std::string, std::string, std::less<>>> files;
};

}  // namespace tandrel::Resources

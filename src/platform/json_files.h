#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

// The files in which the default providers keep their records. A file that can't be written is logged and
// costs the record, never the game.
namespace tandrel {

// One JSON value a line. A full file becomes "<name>.1", in place of the one before it.
class JsonLinesFile {
 public:
  explicit JsonLinesFile(std::filesystem::path path, std::uintmax_t maxSize = 2'000'000);

  void Append(const nlohmann::ordered_json& record);

 private:
  void Open();

  std::filesystem::path path;
  std::uintmax_t maxSize;
  // Open from the first record on, for opening a file for each one took a good part of a frame. Each line is
  // flushed, so a kill loses none.
  std::ofstream file;
  std::uintmax_t size = 0;
  bool isFailing = false;
};

// One JSON object. A file that is absent or damaged reads as an empty one.
class JsonObjectFile {
 public:
  explicit JsonObjectFile(std::filesystem::path file);

  const nlohmann::json& Content() const { return content; }
  // These touch the disk only when something changes.
  void Replace(nlohmann::json object);
  void Set(const std::string& key, const std::string& value);

 private:
  std::filesystem::path path;
  nlohmann::json content;
};

}  // namespace tandrel

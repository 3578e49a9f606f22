#pragma once

#include <stdexcept>
#include <string>

#include "levels/level_series.h"

namespace tandrel {

// "Levels/00007_Level.json: " and the reason.
std::string DescribeFault(const std::string& resource, const std::string& reason);

class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& resource, const std::string& reason)
      : std::runtime_error(DescribeFault(resource, reason)) {}
};

// A level or a template as it stands in its file; empty when the file is absent or unreadable.
LevelData ReadLevel(const std::string& resource);
Levels ReadLevels(const LevelSeries& series);

// Throws `ContentError` for a record with no cells.
LevelData RequireLevel(LevelData level, const std::string& resource);

// Writes one row of the board to a line. Leaves a file alone that would not change, and tells whether it did.
bool WriteLevel(const std::string& resource, const LevelData& level);

}  // namespace tandrel

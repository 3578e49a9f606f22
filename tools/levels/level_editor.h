#pragma once

#include <iosfwd>
#include <string>

#include "puzzle/content/level_data.h"

namespace tandrel {

class WordLibrary;

// One level on the author's desk: loaded or generated, looked over, and then saved or not. Every failure is a
// `ContentError`.
class LevelEditor {
 public:
  // As the game would load it.
  void GetLevelById(int levelId, bool isDaily = false);
  // The template itself, which is previewed by its category numbers.
  void GetGeneratedLevelById(int templateId);
  void GenerateLevelByTemplate(int templateId, const WordLibrary& library);

  // As text, and also as a picture unless `png` is empty.
  void Preview(std::ostream& out, const std::string& png) const;
  void RequireFitToShip(const WordLibrary& library) const;
  void SaveGeneratedLevel(int generatedLevelId) const;

 private:
  void Open(LevelData level, std::string resource);

  LevelData currentGeneratedLevelData;
  // The file that it came from.
  std::string source;
};

}  // namespace tandrel

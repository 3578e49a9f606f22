#pragma once

#include <limits>
#include <string>
#include <vector>

#include "levels/word_library.h"
#include "puzzle/content/level_data.h"

namespace tandrel {

class Random;

// Turns templates into levels. In a template a positive number stands for that category and a negative one
// for a slot; equal numbers get different words of one category. Every failure is a `ContentError`.
namespace LevelGenerator {

struct Wishes {
  // For the slots, the most wanted first.
  std::vector<int> candidates;
  // Never put into a slot.
  CategorySet barred;
  // How many words beyond those needed there are to choose from, counted from the most familiar.
  int spareWords = std::numeric_limits<short>::max();
  // An earlier level made from the same template. Whatever of it is still fair stays where it is.
  LevelData earlier;
};

LevelData LoadTemplate(int templateId);

// The id only names the file in an error.
LevelData FillTemplate(int templateId, LevelData levelTemplate, const WordLibrary& library,
                       const Wishes& wishes, Random& random);

// With any categories and any of their words.
LevelData GenerateLevelByTemplate(int templateId, const WordLibrary& library, Random& random);

void SaveGeneratedLevel(int levelId, const LevelData& data);

}  // namespace LevelGenerator
}  // namespace tandrel

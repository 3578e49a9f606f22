#pragma once

#include <string>
#include <vector>

#include "levels/level_series.h"

// Levels as text, for the people who make and proofread them.
namespace tandrel {

// What a preview shows on one tile.
struct TileLabel {
  std::string text;
  // A template's slots are negative; an empty cell is 0.
  int category = 0;
  std::string id;
};

// One for each cell and then each bank entry: a word, or a template's category number. Throws `ContentError`.
std::vector<TileLabel> LabelsOf(const LevelData& level, const std::string& resource);

std::string DescribeBoard(const std::vector<TileLabel>& labels);

// The words in no telling order, to be sorted blind; and the answer.
std::string DescribeQuiz(std::vector<TileLabel> labels, Random& random);
std::string DescribeAnswer(const std::vector<TileLabel>& labels);

// How often each kind of careless player needs the free shuffle, by kind of level.
std::string DescribePlaytest(const Levels& levels, int gamesPerLevel, Random& random);

}  // namespace tandrel

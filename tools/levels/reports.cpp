/*
 * Turns levels into text. LabelsOf resolves a level's ids into one flat list, cells first and bank
 * from index `kMaxCells` on, and the board, quiz and answer texts are made from that list.
 * DescribePlaytest works on the levels themselves: it plays each one many times with each player
 * and adds the results up in a table.
 */
#include "levels/reports.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "levels/content_files.h"
#include "levels/playtest.h"
#include "puzzle/content/data_loader.h"

namespace tandrel {
namespace {

std::vector<std::string> TextsOf(std::span<const TileLabel> labels) {
  std::vector<std::string> texts;
  for (const TileLabel& label : labels) {
    if (label.category != 0) texts.push_back(ToUpper(label.text));
  }
  return texts;
}

// The set gives each category once and in ascending order; 0 goes because it marks empty cells.
std::set<int> CategoriesOf(const std::vector<TileLabel>& labels) {
  std::set<int> categories;
  for (const TileLabel& label : labels) categories.insert(label.category);
  categories.erase(0);
  return categories;
}

// `stuck` adds up lost games over all levels of a kind, by player; `mostStuck` is the highest
// count that one player reached on one level.
struct Tally {
  int levels = 0;
  int cutOffGroups = 0;
  std::array<int, kPlayers.size()> stuck{};
  int mostStuck = 0;
};

}  // namespace

std::vector<TileLabel> LabelsOf(const LevelData& level, const std::string& resource) {
  // DescribeBoard slices the list at fixed positions, so a level of another size must not get
  // through.
  if (RequireLevel(level, resource).data.size() != kMaxCells) {
    throw ContentError(resource, fmt::format("it must have {} cells", kMaxCells));
  }
  std::vector<TileLabel> labels;
  for (const auto* ids : {&level.data, &level.properties.inventory}) {
    for (const std::string& id : *ids) {
      // A plain number stands for itself; any other id must lead to a word.
      const std::string text = ParseNumber(id) ? id : DataLoader::GetWordData(id).word;
      if (text.empty()) {
        throw ContentError(resource,
                           fmt::format("Word Id: {} not found in Category Id: {}", id, CategoryIdOf(id)));
      }
      labels.push_back({text, CategoryNumberOf(id), id});
    }
  }
  return labels;
}

std::string DescribeBoard(const std::vector<TileLabel>& labels) {
  std::string text;
  for (int row = 0; row < kMaxRows; ++row) {
    const auto words = TextsOf(std::span(labels).subspan(CellIndex({0, row}), kMaxColumns));
    // The width applies to each joined word, not to the whole line, so words line up in columns;
    // the trim drops the padding after the last. Empty cells are left out, and the words after
    // them move up.
    if (!words.empty()) text += fmt::format("  {}\n", Trim(fmt::format("{:<19}", fmt::join(words, " "))));
  }
  const auto bank = TextsOf(std::span(labels).subspan(kMaxCells));
  return bank.empty() ? text : text + fmt::format("  Bank: {}\n", fmt::join(bank, ", "));
}

std::string DescribeQuiz(std::vector<TileLabel> labels, Random& random) {
  random.Shuffle(labels);
  return fmt::format("  {} groups: {}\n", CategoriesOf(labels).size(), fmt::join(TextsOf(labels), ", "));
}

std::string DescribeAnswer(const std::vector<TileLabel>& labels) {
  std::string text;
  for (const int category : CategoriesOf(labels)) {
    std::vector<std::string> words;
    for (const TileLabel& label : labels) {
      if (label.category == category) words.push_back(fmt::format("{} ({})", ToUpper(label.text), label.id));
    }
    text += fmt::format("  {}: {}\n", DataLoader::GetCategoryData(std::to_string(category)).category,
                        fmt::join(words, ", "));
  }
  return text;
}

std::string DescribePlaytest(const Levels& levels, int gamesPerLevel, Random& random) {
  // The map's order is the order of the table: the zero in "09-16" puts it before "17-24", and
  // "all" comes after the digits.
  std::map<std::string, Tally> tallies;
  for (const auto& [number, level] : levels) {
    const Layout layout = Layout::Of(level);
    const int tiles = layout.columns * layout.rows;
    const char* size = tiles <= 16 ? "09-16" : tiles <= 24 ? "17-24" : "25-32";
    for (std::size_t player = 0; player < kPlayers.size(); ++player) {
      int stuck = 0;
      for (int game = 0; game < gamesPerLevel; ++game) stuck += GetsStuck(layout, kPlayers[player], random);

      // Each level counts twice, once under its own kind and once in the total.
      for (const auto& kind :
           {fmt::format("{} tiles{}", size, layout.bank.empty() ? "" : ", bank"), std::string("all")}) {
        Tally& tally = tallies[kind];
        tally.stuck[player] += stuck;
        tally.mostStuck = std::max(tally.mostStuck, stuck);
        // The remaining figures don't depend on the player, so only the first pass adds them.
        if (player > 0) continue;
        ++tally.levels;
        tally.cutOffGroups += CountCutOffGroups(layout);
      }
    }
  }

  std::string text = "                   levels  cut off    pairs wanderer   greedy    worst\n";
  for (const auto& [kind, tally] : tallies) {
    text += fmt::format("{:<18}{:7}{:9.1f}", kind, tally.levels, 1.0 * tally.cutOffGroups / tally.levels);
    // An average over levels: 30 stuck games in 2 levels of 100 games each give 100 * 30 / 100 / 2
    // = 15%. `gamesPerLevel` must be above zero.
    for (const int stuck : tally.stuck)
      text += fmt::format("{:8.1f}%", 100.0 * stuck / gamesPerLevel / tally.levels);
    text += fmt::format("{:8.1f}%\n", 100.0 * tally.mostStuck / gamesPerLevel);
  }
  return text;
}

}  // namespace tandrel

/*
 * Swaps the category numbers in a template for words. PlacesOf lists the numbered cells and bank
 * entries with pointers to their text, FilterCategoriesAndWords settles a category for each
 * number, and FillWords writes through the pointers. The whole selection is settled before a word
 * is written, because which words are fair depends on the categories that appear together. A
 * template that can't be satisfied ends in a ContentError.
 */
#include "levels/level_generator.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <span>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "levels/content_files.h"
#include "puzzle/content/data_loader.h"

namespace tandrel::LevelGenerator {
namespace {

// A cell or a bank entry that wants a word.
struct Place {
  // Points into the level being filled, whose cells and bank must not be resized while places are
  // in use.
  std::string* text;
  int number;
  std::string earlierWord;
};

// The categories chosen for a template's numbers: no two clash, and each has enough fair words.
class Selection {
 public:
  Selection(const WordLibrary& library, const std::vector<Place>& places) : library(&library) {
    for (const Place& place : places) ++needs[place.number];
  }

  // Gives the number this category if the whole selection still works, and otherwise leaves the
  // selection as it was.
  bool TryChoose(int number, int category) {
    if (chosen.contains(number) || company[category] || (library->ClashesOf(category) & company).any())
      return false;

    chosen[number] = category;
    company.set(category);
    const auto hasEnoughWords = [&](const auto& entry) {
      return library->CountFairWords(entry.second, company) >= needs[entry.first];
    };
    // The earlier choices are counted again along with the new one, since a newcomer can make some
    // of their words unfair.
    if (std::ranges::all_of(chosen, hasEnoughWords)) return true;
    chosen.erase(number);
    company.reset(category);
    return false;
  }

  // Goes through the candidates once and offers each to the numbers in ascending order until one
  // takes it. Numbers already chosen refuse in TryChoose.
  bool FillSlots(std::span<const int> candidates, const CategorySet& barred) {
    for (const int category : candidates) {
      if (chosen.size() == needs.size()) break;
      if (barred[category]) continue;
      for (const auto& [number, need] : needs) {
        if (TryChoose(number, category)) break;
      }
    }
    return chosen.size() == needs.size();
  }

  std::map<int, int> chosen;
  std::map<int, int> needs;
  CategorySet company;

 private:
  const WordLibrary* library;
};

std::vector<Place> PlacesOf(LevelData& level, const LevelData& earlier, const std::string& file) {
  if (level.data.size() != kMaxCells)
    throw ContentError(file, fmt::format("it must have {} cells", kMaxCells));

  std::vector<Place> places;
  const auto add = [&](std::string& text) {
    const auto number = ParseNumber(text);
    if (!number || *number == 0) throw ContentError(file, fmt::format("\"{}\" is no category number", text));
    places.push_back({&text, *number, {}});
  };
  for (std::string& cell : level.data) {
    if (cell != kEmptyCell) add(cell);
  }
  for (std::string& entry : level.properties.inventory) {
    add(entry);
    if (std::ranges::count(level.data, entry) == 0) {
      throw ContentError(file, fmt::format("no cell uses the bank's number {}", entry));
    }
  }

  // Earlier words are matched by position, so places beyond the end of the earlier level have
  // none.
  const std::vector<std::string> earlierWords = WordIdsOf(earlier);
  for (std::size_t i = 0; i < places.size() && i < earlierWords.size(); ++i)
    places[i].earlierWord = earlierWords[i];
  return places;
}

Selection FilterCategoriesAndWords(const std::vector<Place>& places, const WordLibrary& library,
                                   const Wishes& wishes, const std::string& file) {
  Selection fixed(library, places);
  for (const auto& [number, need] : fixed.needs) {
    if (number < 0) continue;
    if (!library.Has(number)) throw ContentError(file, fmt::format("there is no category {}", number));
    if (!fixed.TryChoose(number, number)) {
      throw ContentError(file,
                         fmt::format("category {} clashes with another, or too few words are left", number));
    }
  }

  // For each number, the first earlier word whose category is accepted decides; later ones find
  // the number taken.
  Selection kept = fixed;
  for (const Place& place : places) {
    const int category = CategoryNumberOf(place.earlierWord);
    if (library.Has(category) && !wishes.barred[category]) kept.TryChoose(place.number, category);
  }

  // A choosy first pick can leave too few companions; then the next candidate leads.
  for (const Selection& start : {kept, fixed}) {
    // Candidates 5, 9, 2 are tried as 5 9 2, then 9 2, then 2, then none. The bound is inclusive
    // so that an empty list still gets one try, which is enough when every number is already
    // chosen.
    for (std::size_t lead = 0; lead <= wishes.candidates.size(); ++lead) {
      Selection selection = start;
      if (selection.FillSlots(std::span(wishes.candidates).subspan(lead), wishes.barred)) return selection;
    }
  }
  throw ContentError(file, "there are fewer compatible categories with enough words than slots");
}

void FillWords(const std::vector<Place>& places, int number, std::vector<std::string> words, int spareWords,
               Random& random) {
  std::vector<std::string*> open;
  for (const Place& place : places) {
    if (place.number != number) continue;
    // Erasing a kept word stops it from being used twice; a second place with the same earlier
    // word gets a new one.
    if (std::erase(words, place.earlierWord) > 0) {
      *place.text = place.earlierWord;
    } else {
      open.push_back(place.text);
    }
  }
  // The cut comes before the shuffle, so only words from the front compete: with 3 open places, 5
  // words left and 1 spare, the first 4 are shuffled and 3 are used. TryChoose has already counted
  // that there are enough.
  words.resize(std::min(words.size(), open.size() + spareWords));
  random.Shuffle(words);
  for (std::size_t i = 0; i < open.size(); ++i) *open[i] = words[i];
}

}  // namespace

LevelData LoadTemplate(int templateId) {
  return RequireLevel(DataLoader::LoadLevelTemplateData(templateId),
                      DataLoader::TemplateResource(templateId));
}

LevelData FillTemplate(int templateId, LevelData level, const WordLibrary& library, const Wishes& wishes,
                       Random& random) {
  const std::string file = DataLoader::TemplateResource(templateId);
  const std::vector<Place> places = PlacesOf(level, wishes.earlier, file);
  const Selection selection = FilterCategoriesAndWords(places, library, wishes, file);
  for (const auto& [number, category] : selection.chosen) {
    FillWords(places, number, library.FairWords(category, selection.company), wishes.spareWords, random);
  }
  return level;
}

LevelData GenerateLevelByTemplate(int templateId, const WordLibrary& library, Random& random) {
  Wishes wishes;
  wishes.candidates.resize(library.Count());
  std::iota(wishes.candidates.begin(), wishes.candidates.end(), 1);
  random.Shuffle(wishes.candidates);
  return FillTemplate(templateId, LoadTemplate(templateId), library, wishes, random);
}

void SaveGeneratedLevel(int levelId, const LevelData& data) {
  WriteLevel(DataLoader::LevelResource(levelId), data);
}

}  // namespace tandrel::LevelGenerator

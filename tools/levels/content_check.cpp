/*
 * Checks the game's content against fixed rules and gathers every breach as a line that names its
 * file. `CheckContent` walks both level series, the opening levels, the categories and the reward
 * tables, each through a `FileCheck` that appends to one shared list. The main series goes first,
 * because the categories it uses are needed later to find the unused ones. `FindShippingFault`
 * judges a single level by itself and stops at its first fault, while the other checks carry on
 * after one.
 */
#include "levels/content_check.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "levels/content_files.h"
#include "levels/solver.h"
#include "puzzle/content/category_icon_data.h"
#include "puzzle/content/data_loader.h"

namespace tandrel {
namespace {

// The lower limit does not bind the closed sets below; the upper one does.
constexpr std::size_t kMinWords = 10;
constexpr std::size_t kMaxWords = 16;
// The weekdays, the planets, the rainbow and the elements of nature have their natural size.
constexpr int kClosedSets[] = {40, 50, 186, 228, 263};
// What a tile can show in readable type: in all, and on one line.
constexpr std::size_t kMaxLetters = 18;
// Counted between blanks and hyphens, see `FitsTile`.
constexpr std::size_t kMaxUnbrokenLetters = 12;

constexpr int kMinColumns = 2;
constexpr int kMaxShippedRows = 8;
// As many as there are colours.
constexpr int kMaxCategories = 9;

// The tutorial's steps link these cells.
constexpr std::array<int, kMaxCells> kTutorialCells{-1, -2, -2, 0, -3, -3, -2, 0, -1, -1, -3, 0};

// The win screen works out the stretches beyond this level itself, each as long as the table's last.
constexpr int kLastGiftLevel = 1004;
// The target of the last row, which therefore starts at level 1004 - 12 = 992.
constexpr int kLastGiftStretch = 12;
constexpr std::size_t kStarHuntSteps = 30;

// Collects the faults of one file.
class FileCheck {
 public:
  // Refers to the caller's list, which must outlive it.
  FileCheck(Faults& faults, std::string resource) : faults(faults), resource(std::move(resource)) {}

  // The arguments are evaluated even when the rule holds, so they have to be valid then too. That
  // is why callers pass `fault.value_or("")` and not `*fault`.
  template <typename... Args>
  void Expect(bool holds, fmt::format_string<Args...> reason, Args&&... args) const {
    if (!holds) faults.push_back(DescribeFault(resource, fmt::format(reason, std::forward<Args>(args)...)));
  }

  // The elements of a list at the top of the file; none when there is no such list.
  Json Rows(const char* key) const {
    // A missing file and malformed JSON both end as a null value, which contains no key and so
    // gives no rows.
    const Json json = ParseJson(Resources::LoadText(resource).value_or("")).value_or(Json());
    return json.contains(key) && json[key].is_array() ? json[key] : Json::array();
  }

 private:
  Faults& faults;
  std::string resource;
};

template <typename List, typename Value>
bool Holds(const List& list, const Value& value) {
  return std::ranges::find(list, value) != std::ranges::end(list);
}

// A field that is not read stays zero or empty, which the callers' tests for a positive number or
// a text then refuse.
template <typename T>
T FieldOf(const Json& row, std::string_view key) {
  T value{};
  ReadField(row, key, value);
  return value;
}

// Counts code points and not bytes, so an accented letter stored as one code point counts once.
// The total includes blanks and hyphens.
bool FitsTile(const std::string& word) {
  const std::u32string letters = DecodeUtf8(word);
  std::size_t run = 0;
  for (const char32_t letter : letters) {
    // A blank or hyphen starts the count again: "MOTHER-IN-LAW" has 13 characters, but its longest
    // run is 6, so it fits. Thirteen letters without a break do not.
    run = letter == U' ' || letter == U'-' ? 0 : run + 1;
    if (run > kMaxUnbrokenLetters) return false;
  }
  return !IsBlank(word) && letters.size() <= kMaxLetters;
}

// The id must be one that the index knows, as its resource name is used unchecked.
void CheckCategory(int id, const WordLibrary& library, Faults& faults) {
  const FileCheck file(faults, *CategoryIndex::ResourceName(id));
  const CategoryData& category = library.Category(id);
  const std::size_t count = category.words.size();
  file.Expect(!IsBlank(category.category), "it has no name");
  // A closed set of 7 words passes, one of 17 does not.
  file.Expect(count <= kMaxWords && (count >= kMinWords || Holds(kClosedSets, id)),
              "it has {} words, not {} to {}", count, kMinWords, kMaxWords);
  FileCheck(faults, "CategoryIconData")
      .Expect(bool(CategoryIconData::IconOf(id)), "category {} has no icon", id);

  // An entry with an underscore is the id of a word, any other that of a category. Clashes have to
  // be listed on both sides, and a one-sided one is reported in the file that lists it.
  const auto expectListedBack = [&](const std::string& owner, const IdList& entries) {
    for (const std::string_view entry : entries) {
      const auto& back = entry.find('_') == std::string::npos
                             ? library.Category(CategoryNumberOf(entry)).incompatibleWith
                             : library.FindWord(entry)->incompatibleWith;
      file.Expect(Holds(back, owner), "\"{}\" lists the clash \"{}\", which does not list it back", owner,
                  entry);
    }
  };
  expectListedBack(category.categoryId, category.incompatibleWith);

  std::set<std::string> seen;
  for (const WordData& word : category.words) {
    file.Expect(FitsTile(word.word), "\"{}\" does not fit a tile", word.word);
    // Compared in capitals, so "Apple" and "APPLE" are the same word. `insert` tells by `second`
    // whether the word was new.
    file.Expect(seen.insert(ToUpper(word.word)).second, "\"{}\" is listed twice", word.word);
    expectListedBack(word.wordId, word.incompatibleWith);
  }
}

// The number of words that the level has of each category, by category number.
std::map<int, int> WordCountsOf(const LevelData& level) {
  std::map<int, int> counts;
  for (const std::string& id : WordIdsOf(level)) ++counts[CategoryNumberOf(id)];
  return counts;
}

// Returns the categories that the series uses.
std::set<int> CheckSeries(const LevelSeries& series, const Levels& levels, const WordLibrary& library,
                          Faults& faults) {
  std::map<int, int> lastUses;
  std::map<std::array<int, kMaxCells>, int> lastLayoutUses;
  // Records this use and tells whether the one before lies more than `rest` levels back. With a
  // rest of 5 and a last use in level 10, level 15 fails (10 < 10) and level 16 passes (10 < 11).
  // At a first use the stored number is the current one, so the comparison fails and `isNew`
  // decides.
  const auto hasRested = [](auto& uses, const auto& key, int number, int rest) {
    const auto [use, isNew] = uses.try_emplace(key, number);
    return std::exchange(use->second, number) < number - rest || isNew;
  };

  std::set<int> used;
  // The rests are measured from the last number seen, so the levels must come in rising order.
  for (const auto& [number, level] : levels) {
    const FileCheck file(faults, series.resource(number));
    const auto fault = FindShippingFault(level, library);
    file.Expect(!fault, "{}", fault.value_or(""));

    // Done for a faulty level as well: its categories still count as used and start their rest.
    for (const auto& [category, count] : WordCountsOf(level)) {
      used.insert(category);
      file.Expect(hasRested(lastUses, category, number, kCategoryRest),
                  "category {} returns within {} levels", category, kCategoryRest);
    }
    // The layout and the time are judged only in a level that is otherwise sound, and a faulty one
    // leaves no trace in `lastLayoutUses`.
    if (fault) continue;
    file.Expect(hasRested(lastLayoutUses, Layout::Of(level).Anonymous().cells, number, kLayoutRest),
                "its layout returns within {} levels", kLayoutRest);
    const int seconds = GenerousSeconds(static_cast<int>(WordIdsOf(level).size()));
    file.Expect(!series.isTimed || level.properties.time >= seconds, "it allows less than {} seconds",
                seconds);
  }
  return used;
}

// Needs every level from 0 to `kFirstBankLevel` in the map, as `at` throws for a missing one.
void CheckOpening(const Levels& levels, const WordLibrary& library, Faults& faults) {
  const auto file = [&](int number) { return FileCheck(faults, DataLoader::LevelResource(number)); };
  file(0).Expect(Layout::Of(levels.at(0)).Anonymous().cells == kTutorialCells,
                 "it does not fit the tutorial's steps");

  const auto first = WordCountsOf(levels.at(1));
  const auto isEveryday = [&](const auto& entry) {
    return Holds(library.Tier(Familiarity::Everyday), entry.first);
  };
  file(1).Expect(first.size() == 3 && std::ranges::all_of(first, isEveryday),
                 "it needs three everyday categories");

  for (int number = 0; number <= kFirstBankLevel; ++number) {
    // Compares two truths: before `kFirstBankLevel` the inventory must be empty, and in that level
    // it must not be.
    file(number).Expect(levels.at(number).properties.inventory.empty() == (number < kFirstBankLevel),
                        "the word bank must first appear in level {}", kFirstBankLevel);
  }
}

// The rows have to form an unbroken chain from level 0: a row at level 100 with a target of 12
// calls for the next at 112.
void CheckGifts(const FileCheck& file) {
  const auto rows = DataLoader::ReadRewardsJson();
  int reached = 0;
  for (const RewardProgress& row : rows) {
    file.Expect(row.levelId == reached, "the row of level {} should start at {}", row.levelId, reached);
    file.Expect(row.target > 0 && row.count > 0 && (row.reward == "hint" || row.reward == "shuffle"),
                "the row of level {} needs a target and a booster", row.levelId);
    // Goes on from the row's own level and not from the expected one, so a single gap is reported
    // once and not again for each later row.
    reached = row.levelId + row.target;
  }
  // Without rows `reached` is still 0, so the first comparison fails and `back` is not called on
  // an empty list.
  file.Expect(reached == kLastGiftLevel && rows.back().target == kLastGiftStretch,
              "it must end at level {} with a stretch of {}", kLastGiftLevel, kLastGiftStretch);
}

void CheckQuests(const FileCheck& file) {
  // A table that can't be loaded is checked as an empty one.
  const DailyQuestStages table = DataLoader::LoadDailyQuestsData().value_or(DailyQuestStages{});
  const auto fault = FindFault(table);
  file.Expect(!fault, "{}", fault.value_or(""));
  for (const DailyQuests& stage : table.stages) {
    for (const DailyQuest& task : stage.tasks) file.Expect(!task.taskName.empty(), "a task has no text");
  }
}

void CheckStarHunt(const FileCheck& file) {
  const Json rows = file.Rows("star_hunt_gifts");
  // A missing list counts as 0 steps and is reported here.
  file.Expect(rows.size() == kStarHuntSteps, "it needs {} steps", kStarHuntSteps);
  int step = 0;
  for (const Json& row : rows) {
    ++step;
    file.Expect(FieldOf<int>(row, "reward_id") == step && FieldOf<int>(row, "target") > 0 &&
                    FieldOf<int>(row, "amount") > 0,
                "step {} needs that number, a target and an amount", step);
    // One step can give several kinds, separated by commas; each is checked by itself.
    for (const std::string& kind : Split(FieldOf<std::string>(row, "gift"), ',')) {
      file.Expect(Holds(std::array{"coin", "hint", "shuffle", "doubler"}, kind), "\"{}\" is no kind of gift",
                  kind);
    }
  }
}

void CheckNotifications(const FileCheck& file) {
  int nudges = 0;
  for (const Json& row : file.Rows("data")) {
    // The comparison adds 1 for a match and 0 otherwise.
    nudges += FieldOf<std::string>(row, "type") == "OneHourLater";
    file.Expect(!FieldOf<std::string>(row, "message").empty(), "an item has no message");
  }
  file.Expect(nudges >= 2, "it needs two items of the type OneHourLater");
}

}  // namespace

std::optional<std::string> FindShippingFault(const LevelData& level, const WordLibrary& library) {
  if (level.data.empty()) return "Data not found";
  if (auto fault = FindLevelFault(level, [&](const std::string& id) { return library.FindWord(id); }))
    return fault;

  const Layout layout = Layout::Of(level);
  if (layout.columns < kMinColumns || layout.rows > kMaxShippedRows) {
    return fmt::format("a board has {} to {} columns and at most {} rows", kMinColumns, kMaxColumns,
                       kMaxShippedRows);
  }

  const auto counts = WordCountsOf(level);
  if (counts.size() > kMaxCategories) return fmt::format("it has more than {} categories", kMaxCategories);
  CategorySet company;
  // `company` holds the categories already passed, so each pair is tested once, when its second
  // member comes up. That is enough because clashes are listed on both sides.
  for (const auto& [category, count] : counts) {
    if (count < kMinWordsOfCategory) return fmt::format("category {} has only {} words", category, count);
    if ((library.ClashesOf(category) & company).any())
      return fmt::format("category {} clashes with another", category);
    company.set(category);
  }

  std::set<std::string> fairWords;
  // A second pass, because which words are fair depends on the complete company, known only after
  // the loop above.
  for (const auto& [category, count] : counts) {
    for (std::string& id : library.FairWords(category, company)) fairWords.insert(std::move(id));
  }
  for (const std::string& id : WordIdsOf(level)) {
    // One set finds both faults: `erase` gives 0 for a word that was never fair, and also for the
    // second use of one that the first use has removed.
    if (fairWords.erase(id) == 0) {
      return fmt::format("\"{}\" ({}) is used twice or fits another category", library.FindWord(id)->word,
                         id);
    }
  }

  // Comes last, so the solver gets only a layout that has passed the other rules.
  if (!Solve(layout)) return "it can't be cleared without a shuffle";
  return std::nullopt;
}

Faults CheckContent(const WordLibrary& library, const Levels& mainLevels, const Levels& dailyLevels) {
  Faults faults;
  const std::set<int> used = CheckSeries(LevelSeries::Main(), mainLevels, library, faults);
  CheckOpening(mainLevels, library, faults);
  // The result is dropped on purpose of the rule below: a category that only daily levels use
  // still counts as unused.
  CheckSeries(LevelSeries::Daily(), dailyLevels, library, faults);
  // Ids run from 1 up to and including the count.
  for (int id = 1; id <= library.Count(); ++id) {
    CheckCategory(id, library, faults);
    FileCheck(faults, *CategoryIndex::ResourceName(id)).Expect(used.contains(id), "no level uses it");
  }

  CheckGifts({faults, "ProgressGiftRewards"});
  CheckQuests({faults, "DailyQuests"});
  CheckStarHunt({faults, "StarHuntRewards"});
  CheckNotifications({faults, "Notifications/NotificationData"});
  return faults;
}

}  // namespace tandrel

/*
 * Loads levels, categories, words, rewards and daily quests from resources, and levels from the
 * remote config too. A failed load is logged and mostly comes back as a blank record, so callers
 * have to look at the content to notice it. Categories and words go through two caches, which hold
 * only records that were found. Checking a remote level looks its words up here, so it can fill
 * the word cache.
 */
#include "puzzle/content/data_loader.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "foundation/persistence_manager.h"
#include "puzzle/content/category_index.h"
#include "services/firebase_manager.h"

namespace tandrel::DataLoader {
namespace {

// A word read with its category points into it, so that each is held once.
PerRun<std::map<std::string, std::shared_ptr<const CategoryData>>> cacheCategories;
// A word looked up by itself is held as its own copy, until its category is cached and replaces
// the entry.
PerRun<std::map<std::string, std::shared_ptr<const WordData>>> cacheWords;

std::string NameOf(const std::string& resource) {
  // "Levels/00012_Level" gives "00012_Level". Without a slash, rfind returns npos, and adding 1
  // wraps it to 0, which keeps the whole text.
  return resource.substr(resource.rfind('/') + 1);
}

// None both for a resource that is absent and for text that does not parse. It logs nothing
// itself, so callers can try a place quietly.
template <typename Record>
std::optional<Record> TryLoad(const std::string& resource) {
  const auto text = Resources::LoadText(resource);
  return text ? ParseRecord<Record>(*text) : std::nullopt;
}

// Passes the record through unchanged, so that it can wrap any load whose failure should be
// logged.
template <typename Record>
std::optional<Record> Reported(std::optional<Record> record, std::string_view name) {
  if (!record) Log::Error("Failed to load JSON file: {}", name);
  return record;
}

LevelData LoadLevelFile(const std::string& resource) {
  return Reported(TryLoad<LevelData>(resource), NameOf(resource)).value_or(LevelData{});
}

// Levels past the last one repeat the range from kFirstRepeatedLevel to kLastLevel. If those were
// 21 and 100, level 101 would play 21, level 180 would play 100, and level 181 would play 21
// again.
int WrapLevelNumber(int levelNo) {
  if (levelNo <= kLastLevel) return levelNo;
  return (levelNo - kLastLevel - 1) % (kLastLevel - kFirstRepeatedLevel + 1) + kFirstRepeatedLevel;
}

// None when there is no Firebase, no text for this number, or a level that can't be played. The
// caller then falls back to the resources.
std::optional<LevelData> LoadRemoteLevel(int number, const std::string& name) {
  const auto firebase = FirebaseManager::Find();
  const auto text = firebase ? firebase->RemoteConfig().GetRemoteLevel(number) : std::nullopt;
  if (!text || IsBlank(*text)) return std::nullopt;

  Log::Info("Remote Level: {}", name);
  // GetWordData answers an unknown id with a blank record, so an empty word means that the id is
  // unknown.
  const auto isKnownWord = [](const std::string& id) { return !GetWordData(id).word.empty(); };
  auto level = ParseRecord<LevelData>(*text);
  // Text that does not parse counts as a fault as well, so both kinds of failure are logged in one
  // place.
  const auto fault = level ? FindLevelFault(*level, isKnownWord) : "it is not a JSON object";
  if (!fault) return level;

  Log::Error("Failed to load remote JSON file: {}", name);
  Log::Info("The remote level can't be played: {}", *fault);
  return std::nullopt;
}

}  // namespace

std::string LevelResource(int number) {
  // Pads the number to five digits: 12 gives "Levels/00012_Level".
  return fmt::format("Levels/{:05}_Level", number);
}

std::string DailyLevelResource(int id) {
  return fmt::format("DailyLevels/{:05}_DailyLevel", id);
}

std::string TemplateResource(int id) {
  return fmt::format("GeneratedLevels/Templates/{:05}_Level_Template", id);
}

// Tries the remote level, then the chosen folder, then the standard resource. All three use the
// wrapped number, so a repeated level also gets its remote replacement.
LevelData LoadLevelData(int levelNo) {
  const int number = WrapLevelNumber(levelNo);
  const std::string resource = LevelResource(number);
  const std::string name = NameOf(resource);
  if (auto remote = LoadRemoteLevel(number, name)) return *remote;

  Log::Info("Level: {}", name);
  if (const std::string folder = PersistenceManager::LevelsFolder.Get(); !IsBlank(folder)) {
    // A level missing from the folder is not logged, as the standard one takes its place.
    if (auto level = TryLoad<LevelData>(fmt::format("Levels/{}/{}", folder, name))) return *level;
  }
  return LoadLevelFile(resource);
}

LevelData LoadDailyLevelData(int id) {
  const std::string resource = DailyLevelResource(id);
  Log::Info("Daily Level: {}", NameOf(resource));
  return LoadLevelFile(resource);
}

LevelData LoadLevelTemplateData(int id) {
  const std::string resource = TemplateResource(id);
  Log::Info("Level: {}", NameOf(resource));
  return LoadLevelFile(resource);
}

CategoryData LoadCategoryData(const std::string& categoryId) {
  // An id that is not a number becomes 0, which no category has, so it ends as a logged failure
  // and a blank record.
  const auto resource = CategoryIndex::ResourceName(ParseNumber(categoryId).value_or(0));
  return Reported(resource ? TryLoad<CategoryData>(*resource) : std::nullopt, "Category" + categoryId)
      .value_or(CategoryData{});
}

// Returns a copy, which the caller may change without touching the cache. A miss loads the
// category and caches it.
CategoryData GetCategoryData(const std::string& id) {
  const auto cached = cacheCategories->find(id);
  return cached != cacheCategories->end() ? *cached->second : GetCategoryDataForEditor(id);
}

namespace {

// Keeps each of its words, pointing into the record that holds them all.
void CacheWords(const std::shared_ptr<const CategoryData>& category) {
  // The pointer shares ownership of the category while it points at one word. A cached word
  // therefore keeps the whole record alive, even after the category's own entry is replaced.
  for (const WordData& word : category->words) {
    (*cacheWords)[word.wordId] = std::shared_ptr<const WordData>(category, &word);
  }
}

}  // namespace

// Reads the resource on every call and replaces what was cached, so a changed category is picked
// up.
CategoryData GetCategoryDataForEditor(const std::string& id) {
  auto category = std::make_shared<const CategoryData>(LoadCategoryData(id));
  // A failed load has no id and is not cached, so it is tried again next time.
  if (!category->categoryId.empty()) {
    (*cacheCategories)[category->categoryId] = category;
    CacheWords(category);
  }
  return *category;
}

// On a miss it reads the whole category but keeps only this word.
WordData GetWordData(const std::string& id) {
  if (const auto cached = cacheWords->find(id); cached != cacheWords->end()) return *cached->second;

  const auto category = std::make_shared<const CategoryData>(LoadCategoryData(CategoryIdOf(id)));
  // Points into `category`, so that record must live until the word has been copied.
  const WordData* word = category->FindWord(id);
  if (!word) return WordData{};
  (*cacheWords)[word->wordId] = std::make_shared<const WordData>(*word);
  return *word;
}

TextGrid GetGridOfDataReverse(const std::vector<std::string>& data) {
  TextGrid grid = GridOfData(data);
  // Turns the order of the grid's outer entries around, and leaves each entry as it is.
  std::ranges::reverse(grid);
  return grid;
}

std::vector<RewardProgress> ReadRewardsJson() {
  // A failed load gives an empty list.
  return Reported(TryLoad<RewardData>("ProgressGiftRewards"), "").value_or(RewardData{}).rewardProgress;
}

// Here the caller does learn of a failure, as none is returned instead of a blank table. FindFault
// is not called here, so the table comes back unchecked.
std::optional<DailyQuestStages> LoadDailyQuestsData() {
  return Reported(TryLoad<DailyQuestStages>("DailyQuests"), "StagesData");
}

}  // namespace tandrel::DataLoader

// Feeds the code that reads outside text. An input's first letter picks the reader.
//
//   cmake --preset release -DTANDREL_FUZZ=ON && cmake --build --preset release --target tandrel-fuzz
//   build/release/tandrel-fuzz -max_total_time=300 "$(mktemp -d)" tests/fuzz/seeds

#include <cstdint>
#include <cstdlib>

#include "driver/driver.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/text/text_layout.h"
#include "foundation/persistence_manager.h"
#include "liveops/daily_challenges/daily_challenges_progress.h"
#include "liveops/leaderboard/board_cache.h"
#include "liveops/leaderboard/nickname_rules.h"
#include "platform/remote_config/cached_remote_config.h"
#include "puzzle/content/data_loader.h"
#include "services/documents/fire_store_user.h"
#include "services/remote_config.h"
#include "support/temp_folder.h"

namespace tandrel {
namespace {

// Aborts, since the fuzzer takes that for a crash and keeps the input. Unlike assert, this also
// works in a release build.
void Require(bool isMet) {
  if (!isMet) std::abort();
}

// Results are dropped here, because reading without a crash is all that is asked. The grid is
// filtered even if the level has a fault.
void ReadLevel(const std::string& text) {
  const auto level = ParseRecord<LevelData>(text);
  if (!level) return;
  // An id counts as known when its word data has a word that is not empty.
  FindLevelFault(*level, [](const std::string& id) { return !DataLoader::GetWordData(id).word.empty(); });
  FilterGrid(DataLoader::GetGridOfDataReverse(level->data));
}

void ReadRemoteValues(const std::string& text) {
  const auto json = ParseJson(text);
  if (!json || !json->is_object()) return;
  RemoteConfig config;
  config.ReadRemoteConfigValues(ToRemoteValues(*json));

  for (const ABTest& test : config.abTests) {
    // Only an active test is checked when it is read, and only such a test is ever drawn from.
    if (test.state != ABTestState::Active) continue;
    test.IsEligible({.level = 5, .platform = "android", .appVersion = "12"});
    test.GroupForDraw(0.7f);
  }
  // Writing the tests out and reading them back must not lose or add one. Only their number is
  // compared.
  Require(ParseABTests(FormatABTests(config.abTests)).size() == config.abTests.size());
  for (const StarHuntGift& step : config.starHuntGifts) SplitGifts(step);
  // The stage asked for is one above the stage count, and quests found to be without fault must
  // still have a play minutes task for it.
  if (config.dailyQuests && !FindFault(*config.dailyQuests)) {
    Require(FindTask(*config.dailyQuests, kQuestStageCount + 1, kPlayMinutesTask));
  }
}

void ReadPlayer(const std::string& text) {
  try {
    // Text that is no JSON goes on as a null value, so the conversion has to cope with that too.
    const CardData card = CardData::Of(FireStoreUser::FromDictionary(ParseJson(text).value_or(Json())));
    BoardCache::SaveCards({card}, BoardCache::kGlobal);
    // A card that was saved must come back with the same name. ServiceError is the accepted answer
    // to a bad document; any other exception escapes and ends the run.
    for (const CardData& loaded : BoardCache::LoadCards(BoardCache::kGlobal))
      Require(loaded.name == card.name);
  } catch (const ServiceError&) {
  }
}

// Puts the input where the game keeps its own texts, then lets the game's code read it back.
void ReadStoredText(const std::string& text) {
  PersistenceManager::DailyChallengesCompletedDates.Set(text);
  PersistenceManager::DailyChallengesStartedDateLevels.Set(text);
  DailyChallengesProgress progress;
  progress.Load();
  progress.Save();

  // Replaces the cached board with the raw input, which the next call then has to read.
  StoredText{BoardCache::kGlobal}.Set(text);
  BoardCache::SetPlayerLevelForOffline(7);

  constexpr std::string_view kPattern = "MM/dd/yyyy HH:mm:ss";
  // A date that parses must print as the very text it came from, apart from the spaces around it.
  if (const auto date = DateTime::Parse(Trim(text), kPattern))
    Require(date->ToString(kPattern) == Trim(text));
}

void ReadShownText(const std::string& text) {
  FindNicknameProblem(text);
  ToLower(ToUpper(text));
  // Wrapping and rich text are switched together, so two of the four combinations are tried.
  for (const bool isRich : {false, true}) {
    TextLayout layout(text, {.size = 40, .minSize = 20, .wrap = isRich, .isRich = isRich});
    layout.FitInto({{0, 0}, {200, 90}});
    // Whatever index the layout finds at a point, it must accept again as a caret position, even
    // for an empty text.
    layout.CaretAt(layout.IndexAt({150, 30}));
  }
}

// The readers use the store, the log and the resources of a running game.
struct RunningGame {
  RunningGame() { driver.Start(); }

  // Declared before the driver, which takes its path: members are built in this order and
  // destroyed in reverse, so the folder is there as long as the driver is.
  TempFolder dataFolder;
  Driver driver{{.options = {.dataFolder = dataFolder.Path(), .configFile = {}}, .utcNow = {2027, 3, 5}}};
};

}  // namespace
}  // namespace tandrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tandrel;
  // A changed letter sends the inputs saved under the old one to another reader or to none.
  constexpr std::pair<char, void (*)(const std::string&)> kReaders[]{{'L', ReadLevel},
                                                                     {'R', ReadRemoteValues},
                                                                     {'P', ReadPlayer},
                                                                     {'S', ReadStoredText},
                                                                     {'T', ReadShownText}};
  // Started with the first input and kept for the whole run, as a start for each input would be
  // slow. What one input stores is therefore still there for the next.
  static const RunningGame game;

  for (const auto& [letter, read] : kReaders) {
    // The size is checked first, because an empty input has no first letter. An unknown letter
    // reaches no reader.
    if (size > 0 && data[0] == letter) read({data + 1, data + size});
  }
  return 0;
}

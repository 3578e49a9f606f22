#include <fmt/ranges.h>

#include "play/level_play.h"
#include "puzzle/content/data_loader.h"
#include "soak/bot.h"
#include "soak/soak_test.h"

namespace tandrel {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr int kStretches = 10;
constexpr int kStretchLength = DataLoader::kLastLevel / kStretches;

class Playthrough : public SoakTest {
 protected:
  // With all that can get in a player's way.
  static Scenario Eventful(Scenario scenario) {
    scenario.seed = Seed();
    scenario.hasAdBreaks = true;
    scenario.hasWelcomeOffer = true;
    return scenario;
  }

  // `checkWin` is given the number of each level that has just been won.
  static void WinInTurn(Game& game, Bot::Goal kind, int first, int last,
                        const std::function<void(int)>& checkWin) {
    Bot bot(game);
    std::vector<int> shuffledIn;
    for (int level = first; level <= last && !HasFailure(); ++level) {
      SCOPED_TRACE(level);
      bot.Win(kind);
      checkWin(level);
      shuffledIn.resize(bot.FreeShuffles(), level);
    }
    bot.GoHome();
    fmt::print("Won {} to {} with {} free shuffles, in: {}\n", first, last, shuffledIn.size(),
               fmt::join(shuffledIn, " "));
    EXPECT_THAT(game.Events("wrong_link"), IsEmpty());
    EXPECT_THAT(game.log.Lines(LogType::Error), IsEmpty());
  }
};

class LevelPlaythrough : public Playthrough {};

// Seeds in a row take the stretches in turn. The first begins with a new install, and the last goes on into
// the levels that repeat.
TEST_P(LevelPlaythrough, WinsEveryLevelOfAStretch) {
  const int stretch = static_cast<int>((Seed() + kStretches - 1) % kStretches);
  const int first = stretch * kStretchLength + 1;
  const int last = stretch == kStretches - 1 ? DataLoader::kLastLevel + 1 : first + kStretchLength - 1;
  Game game(Eventful(stretch == 0 ? Scenario{.hasConsented = false} : AtLevel(first)));

  WinInTurn(game, Bot::Goal::Level, first, last,
            [&](int level) { EXPECT_EQ(game.Store().GetInt("PlayerLevel"), level + 1); });
  EXPECT_EQ(game.Store().GetInt("TutorialSceneCompleted"), 1);
}

class DailyPlaythrough : public Playthrough {};

TEST_P(DailyPlaythrough, WinsEveryDailyLevel) {
  Game game(Eventful(AtLevel(40)));

  WinInTurn(game, Bot::Goal::DailyLevel, 1, DataLoader::kLastDailyLevel, [&](int level) {
    EXPECT_EQ(game.Store().GetInt("DailyLevel"), level + 1);
    EXPECT_EQ(std::ranges::count(game.Store().GetString("DailyChallengesCompletedDates"), ','), level);
  });
  EXPECT_THAT(game.Events("daily_level_start"), SizeIs(DataLoader::kLastDailyLevel)) << "None is lost first.";
}

INSTANTIATE_TEST_SUITE_P(Soak, LevelPlaythrough, Seeds(kStretches), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Soak, DailyPlaythrough, Seeds(1), testing::PrintToStringParamName());

}  // namespace
}  // namespace tandrel

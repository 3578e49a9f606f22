/*
 * Checks how a claimed reward is animated: the coin counter, the flying badges and the blocking of
 * input meanwhile. The fixture starts a game with 500 coins and waits for home. Claim raises the
 * stored coins first and then spawns the animation, whose task the tests follow to its end.
 */
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "play/game.h"
#include "ui/rewards/coin_area_controller.h"
#include "ui/rewards/ui_animation_manager.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

class Rewards : public testing::Test {
 protected:
  Rewards() { game.WaitForButton("settings"); }

  void EnterLevel() {
    game.Tap("play");
    game.WaitUntil([&] { return game.Look().state == "Play" && game.Look().input; });
  }

  // Since the coins are stored before the animation starts, the counter has to begin at the old
  // total although the store already holds the new one.
  static TaskHandle Claim(int coins, int hints = 0, int shuffles = 0, int doublerMinutes = 0) {
    PersistenceManager::Coin.Add(coins);
    UIAnimationManager& animations = *UIAnimationManager::Instance();
    return animations.Spawn(animations.ClaimBundleAnimation(coins, hints, shuffles, doublerMinutes));
  }

  // In seconds, during all of which input must be blocked.
  double TimeToFinish(const TaskHandle& claim) {
    const Seconds start = Time::Now();
    // Stops at whichever comes first, so input that opens before the claim is done fails the check
    // below.
    game.WaitUntil([&] { return claim.IsDone() || game.Look().input; });
    EXPECT_TRUE(claim.IsDone());
    EXPECT_TRUE(game.Look().input);
    return (Time::Now() - start).count();
  }

  Game game{{.stored = {{"TutorialSceneCompleted", 1}, {"PlayerLevel", 3}, {"PlayerCoin", 500}}}};
};

TEST(CoinStream, FlowsFasterForLargerAmounts) {
  // Each pair of amounts sits on both sides of a limit: 12,500 and 40,000 already get the faster
  // rate.
  for (const auto [coins, rate] : {std::pair{12'499, 15}, {12'500, 20}, {39'999, 20}, {40'000, 25}}) {
    EXPECT_EQ(UIAnimationManager::CoinStreamRate(coins), rate) << coins;
  }
}

TEST_F(Rewards, TheCounterCountsUpFromTheOldTotalToExactlyTheNewOne) {
  const TaskHandle claim = Claim(1003);
  std::vector<int> shown;
  game.WaitUntil([&] {
    const int coins = ReferenceHolder::UIManager->coinArea->ShownCoins();
    // Keeps a value only when it changes, so the list holds the steps of the count from 500 to
    // 1503.
    if (shown.empty() || shown.back() != coins) shown.push_back(coins);
    return claim.IsDone();
  });

  EXPECT_EQ(shown.front(), 500);
  EXPECT_GT(shown.size(), 3u);
  EXPECT_TRUE(std::ranges::is_sorted(shown));
  game.Wait(1s);
  EXPECT_TRUE(game.Look().HasText("1503"));
}

TEST_F(Rewards, BadgesFlyToThePlayButtonAtHomeAndOnlyRiseInALevel) {
  // With nothing to show, the claim ends without any time passing.
  EXPECT_EQ(TimeToFinish(Claim(0)), 0);
  EXPECT_NEAR(TimeToFinish(Claim(0, 2)), 1.7, 0.05);
  EXPECT_NEAR(TimeToFinish(Claim(0, 2, 3)), 2.0, 0.05);

  const TaskHandle doubler = Claim(0, 0, 0, 30);
  game.Wait(1s);
  EXPECT_TRUE(game.Look().HasText("30m"));
  TimeToFinish(doubler);
  EXPECT_FALSE(game.Look().HasText("30m"));

  EnterLevel();
  EXPECT_NEAR(TimeToFinish(Claim(0, 2)), 2.25, 0.05);
  // In a level a doubler alone has no animation to wait for.
  EXPECT_EQ(TimeToFinish(Claim(0, 0, 0, 30)), 0);
}

TEST_F(Rewards, WithNoCounterOnScreenATemporaryOneComesAndGoes) {
  EnterLevel();
  const TaskHandle claim = Claim(250);
  game.Wait(0.6s);
  // The temporary counter opens at the old total, not at the 750 already stored.
  EXPECT_TRUE(game.Look().HasText("500"));
  game.WaitUntil([&] { return game.Look().HasText("750"); });

  TimeToFinish(claim);
  EXPECT_FALSE(game.Look().HasText("750"));
  EXPECT_FALSE(ReferenceHolder::UIManager->coinArea);
}

}  // namespace
}  // namespace tandrel

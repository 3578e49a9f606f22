#include <csignal>
#include <ctime>
#include <map>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/task/scheduler.h"
#include "engine/task/waits.h"
#include "foundation/persistence_manager.h"
#include "liveops/daily_challenges/calendar_rules.h"
#include "liveops/star_hunt/star_hunt_ops.h"
#include "play/level_play.h"
#include "puzzle/content/data_loader.h"
#include "soak/bot.h"
#include "soak/soak_test.h"
#include "ui/win/gift_progress.h"

namespace tandrel {
namespace {

using Goal = Bot::Goal;
using std::chrono::microseconds;

constexpr int kRuns = 8;
constexpr int kKillsPerRun = 25;

// What a player has. The prizes of won levels, won days and Star Hunt steps are taken off, so a prize that is
// lost or paid twice shows as a difference.
struct Estate {
  Estate operator+(const Estate& other) const {
    return {levels + other.levels, days + other.days, coins + other.coins, hints + other.hints,
            shuffles + other.shuffles};
  }
  bool operator==(const Estate&) const = default;
  friend void PrintTo(const Estate& estate, std::ostream* out) {
    *out << fmt::format("{} levels, {} days, {} coins, {} hints, {} shuffles", estate.levels, estate.days,
                        estate.coins, estate.hints, estate.shuffles);
  }

  void TakeOff(std::string_view prize, int amount) {
    if (prize == "coin") coins -= amount;
    if (prize == "hint") hints -= amount;
    if (prize == "shuffle") shuffles -= amount;
  }

  int levels = 0;
  int days = 0;
  int coins = 0;
  int hints = 0;
  int shuffles = 0;
};

Estate StoredEstate() {
  using namespace PersistenceManager;
  Estate estate{PlayerLevel.Get() - 1, 0, Coin.Get(), BoosterHintCount.Get(), BoosterShuffleCount.Get()};

  const std::vector<RewardProgress> gifts = DataLoader::ReadRewardsJson();
  for (int level = 1; level <= estate.levels; ++level) {
    const GiftProgress gift = FindGiftProgress(gifts, level).value();
    if (gift.IsGiftDue()) estate.TakeOff(gift.row.reward, gift.row.count);
  }
  for (int step = 0; step < StarHuntOps::GiftLevel.Get(); ++step) {
    for (const StarHuntGift& gift : SplitGifts(StarHuntOps::Ladder().at(step)))
      estate.TakeOff(gift.gift, gift.amount);
  }
  std::map<DateTime, int> winsInMonth;
  for (const std::string& text : Split(DailyChallengesCompletedDates.Get(), ',')) {
    const auto day = DateTime::Parse(text, "yyyyMMdd");
    if (!day) continue;
    ++estate.days;
    const int wins = ++winsInMonth[FirstOfMonth(*day)];
    for (const DailyChallengesTarget& mark : TargetsOfMonth(*day)) {
      if (mark.targetScore == wins) estate.TakeOff("coin", mark.rewardCoinAmount);
    }
  }
  return estate;
}

// What the next start may show. The two differ while a deal is being made.
struct Claim {
  Estate before;
  Estate after;
  const char* errand;
};

void DieIn(microseconds delay) {
  sigevent death{};
  death.sigev_notify = SIGEV_SIGNAL;
  death.sigev_signo = SIGKILL;
  const itimerspec when{.it_interval = {}, .it_value = {0, std::chrono::nanoseconds(delay).count() + 1}};
  timer_t timer{};
  if (timer_create(CLOCK_MONOTONIC, &death, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot set a timer");
  }
}

Task<> DieAfter(Seconds gameTime, microseconds delay) {
  co_await Delay(gameTime);
  DieIn(delay);
}

// Plays in a process of its own until that is killed, and keeps its parent told of what the player may claim.
class Victim {
 public:
  Victim(Game& game, std::uint64_t seed, Estate estate, int pipe)
      : game(game), bot(game), random(seed), estate(estate), pipe(pipe) {}

  [[noreturn]] void Live() {
    constexpr std::pair<const char*, void (Victim::*)()> kErrands[]{
        {"a level", &Victim::WinLevel},     {"a level", &Victim::WinLevel}, {"a day", &Victim::WinDay},
        {"a day", &Victim::WinDay},         {"hearts", &Victim::BuyHearts}, {"time", &Victim::BuyTime},
        {"shuffles", &Victim::BuyShuffles}, {"coins", &Victim::BuyCoins},   {"gifts", &Victim::ClaimGifts}};
    try {
      Log::Hook().Subscribe(game.log, [](const LogMessage& message) {
        if (message.type >= LogType::Error) Fail(message.text);
      });
      Tell(estate);
      // Left to chance alone, few kills would land in a start or among the writes of a deal.
      const int fate = random.Below(10);
      if (fate == 0) DieIn(microseconds(random.Below(20'000)));
      game.Start();
      if (fate < 3) DieWithin(40s);
      dealsLeft = random.Between(1, 3);
      diesInDeal = fate < 7;

      while (true) {
        const auto [name, run] = random.Pick(kErrands);
        errand = name;
        (this->*run)();
      }
    } catch (const std::exception& error) {
      Fail(error.what());
    }
  }

 private:
  [[noreturn]] static void Fail(const std::string& problem) {
    fmt::print(stderr, "{}\n", problem);
    _exit(1);
  }

  void DieWithin(Seconds limit) {
    const Seconds gameTime = limit * random.Range(0, 1);
    Spawn(game.log, DieAfter(gameTime, microseconds(random.Below(100))));
  }

  void Tell(Estate after) const {
    const Claim claim{estate, after, errand};
    if (write(pipe, &claim, sizeof claim) != sizeof claim) Fail("cannot reach the parent");
  }

  // A kill during the action may leave all of the change or none of it. After the action it must stay.
  void Deal(Estate change, const std::function<void()>& action) {
    Tell(estate + change);
    const bool isLast = --dealsLeft == 0;
    if (isLast && diesInDeal) DieIn(microseconds(random.Below(1500)));
    action();
    estate = estate + change;
    Tell(estate);
    if (isLast) DieWithin(6s);
  }

  void Finish(Estate change) {
    bot.PlayToLastLink();
    Deal(change, [this] { bot.Finish(); });
  }

  void WinLevel() {
    bot.Enter(Goal::Level);
    Finish({.levels = 1});
  }

  void WinDay() {
    bot.Enter(Goal::DailyLevel);
    Finish({.days = 1});
  }

  // The coins are spent at the tap, although a level does not outlive its process.
  void Revive(Estate win) {
    game.WaitForButton("revive");
    Deal({.coins = -900}, [this] { game.Tap("revive"); });
    game.Wait(2s);
    Finish(win);
  }

  void BuyHearts() {
    bot.Enter(Goal::Level);
    LoseAllHearts(game);
    Revive({.levels = 1});
  }

  void BuyTime() {
    bot.Enter(Goal::DailyLevel);
    for (; game.Look().state == "Play"; game.Wait(1s)) MakeWrongLink(game);
    Revive({.days = 1});
  }

  void BuyShuffles() {
    bot.Enter(Goal::Level);
    while (PersistenceManager::BoosterShuffleCount.Get() > 0) {
      game.WaitForButton("shuffle");
      Deal({.shuffles = -1}, [this] { game.Tap("shuffle"); });
      WaitForPlay(game);
    }
    game.WaitAndTap("shuffle");
    game.WaitForButton("buy-3");
    Deal({.coins = -900, .shuffles = 3}, [this] { game.Tap("buy-3"); });
    Finish({.levels = 1});
  }

  void BuyCoins() {
    bot.Visit("shop");
    game.WaitAndTap("buy-tq_coins_1");
    game.WaitForButton("accept");
    // The store has the money by then, although the game has not yet heard of it.
    Deal({.coins = 2500}, [this] {
      game.Tap("accept");
      game.RunFrames();
    });
    game.Wait(1s);
  }

  void ClaimGifts() {
    bot.Visit("shop");
    if (game.Look().HasButton("free-gift")) Deal({.coins = 100}, [this] { game.Tap("free-gift"); });
    if (!game.Look().HasButton("watch-ad")) return;
    game.Tap("watch-ad");
    game.Wait(4.9s);
    Deal({.coins = 50}, [this] { game.WatchAd(); });
  }

  Game& game;
  Bot bot;
  Random random;
  Estate estate;
  int pipe;
  const char* errand = "the start";
  int dealsLeft = 0;
  bool diesInDeal = false;
};

// The game must not be running. Gives the victim's last claim.
Claim PlayUntilKilled(Game& game, std::uint64_t seed, Estate estate) {
  int ends[2];
  if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
  const pid_t child = fork();
  if (child == 0) Victim(game, seed, estate, ends[1]).Live();
  close(ends[1]);

  Claim claim{};
  while (read(ends[0], &claim, sizeof claim) == sizeof claim) {
  }
  close(ends[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFSIGNALED(status) ||
      WTERMSIG(status) != SIGKILL) {
    throw std::runtime_error(fmt::format("the game ended before its kill, with status {}", status));
  }
  return claim;
}

// The seed decides what is played and when each kill is ordered; the instruction that it hits is chance.
class Kills : public SoakTest {};

TEST_P(Kills, LoseNothing) {
  Random random(Seed());
  Scenario scenario = AtLevel(random.Between(6, 40));
  scenario.seed = Seed();
  scenario.stored["PlayerCoin"] = 100'000;
  scenario.stored["BoosterShuffleCount"] = 0;
  // One Star Hunt for the whole run, so that its step tells what it has paid.
  scenario.remoteConfig["star_hunt_duration_minutes"] = 1'000'000;
  Game game(scenario);
  Bot(game).GoHome();
  const Estate first = StoredEstate();

  Estate estate = first;
  int killsInDeals = 0;
  for (int kill = 1; kill <= kKillsPerRun; ++kill) {
    game.Quit();
    const Claim claim = PlayUntilKilled(game, random.Next(), estate);
    game.MoveClock(1h * random.Between(1, 24));
    Bot(game).GoHome();

    estate = StoredEstate();
    EXPECT_THAT(estate, testing::AnyOf(claim.before, claim.after))
        << "Kill " << kill << ", on the errand for " << claim.errand;
    killsInDeals += claim.before != claim.after;
  }
  EXPECT_THAT(game.log.Lines(LogType::Error), testing::IsEmpty());
  fmt::print("{} kills, {} of them within a deal, while {} levels and {} days were won.\n", kKillsPerRun,
             killsInDeals, estate.levels - first.levels, estate.days);
}

INSTANTIATE_TEST_SUITE_P(Soak, Kills, Seeds(kRuns), testing::PrintToStringParamName());

}  // namespace
}  // namespace tandrel

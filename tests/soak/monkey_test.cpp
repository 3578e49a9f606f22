#include "soak/monkey.h"

#include <fmt/ranges.h>

#include "play/level_play.h"
#include "soak/flaky_providers.h"
#include "soak/soak_test.h"

namespace tandrel {
namespace {

// Together, more than ten hours.
constexpr int kRuns = 126;
constexpr Seconds kRunTime = 5min;

Scenario With(Scenario scenario, std::map<std::string, SettingsStore::Value> stored) {
  stored.merge(scenario.stored);
  scenario.stored = std::move(stored);
  return scenario;
}

// With every introduction still to come.
Scenario Newcomer(int level) {
  return {.stored = {{"TutorialSceneCompleted", 1}, {"PlayerLevel", level}}};
}

// Minutes before the end of the day, the month and the year, with every event one step from its next turn.
Scenario OnTheBrink() {
  Scenario scenario = AtLevel(11);
  scenario.utcNow = DateTime(2027, 12, 31, 23, 57);
  const auto in = [&](TimeSpan span) { return std::to_string((scenario.utcNow + span).Ticks()); };
  std::string wonDays;
  for (int day = 1; day <= 30; ++day) wonDays += fmt::format("202712{:02},", day);
  scenario.remoteConfig["star_hunt_duration_minutes"] = 4;
  return With(scenario, {{"StarHuntOps", in(150s)},
                         {"StarHuntOpsPrime", in(70s)},
                         {"GiftLevel", 2},
                         {"SpendStarCount", 9},
                         {"DailyQuestsOps", in(3min)},
                         {"CompletedLevelsQuestsCurrentValue", 2},
                         {"FirstTryWinsQuestCurrentValue", 1},
                         {"PlayTimeMinutesCurrentValue", 280},
                         {"DailyChallengesCompletedDates", wonDays},
                         {"DailyRewardedRight", 1}});
}

struct SavedState {
  const char* name;
  Scenario (*make)();
};

const SavedState kSavedStates[]{
    {"fresh", [] { return Scenario{.hasConsented = false}; }},
    {"early", [] { return Newcomer(2); }},
    {"word bank", [] { return Newcomer(31); }},
    {"poor",
     [] {
       return With(AtLevel(39), {{"PlayerCoin", 0}, {"BoosterHintCount", 0}, {"BoosterShuffleCount", 0}});
     }},
    {"rich", [] { return With(AtLevel(1000), {{"PlayerCoin", 900'000}, {"BoosterShuffleCount", 0}}); }},
    {"no ads", [] { return With(AtLevel(99), {{"tq_noads_4", 1}}); }},
    {"on the brink", OnTheBrink},
};

// What a player's surroundings may be, whatever they have saved.
void Vary(Scenario& scenario, Random& random) {
  scenario.seed = random.Next();
  scenario.screenSize.y = random.Below(2) == 0 ? 1920 : 2340;
  scenario.hasAdBreaks = scenario.hasWelcomeOffer = true;
  scenario.remoteConfig["add_heart_active"] = random.Below(2) == 0;
  if (random.Below(3) > 0) {
    scenario.remoteConfig["ads_config"] = {{"adsFreeTime", 2},         {"maxGameCountBetweenIS", 1},
                                           {"gameCountForFirstIS", 1}, {"focusOutDelayAO", 1},
                                           {"isActiveAO", 1},          {"isActiveBanner", 1}};
  }
}

std::set<std::string> EventNames(const Game& game) {
  std::set<std::string> names;
  for (const AnalyticsRecord& event : game.Events()) names.insert(event.name);
  return names;
}

// The buttons in their places, and the texts but for the countdowns.
std::vector<std::string> Describe(const Sight& sight) {
  std::vector<std::string> lines = sight.texts;
  std::erase_if(lines, [](const std::string& text) {
    return testing::Value(text, testing::ContainsRegex("[0-9][:dhms]"));
  });
  for (const auto& [name, position] : sight.buttons)
    lines.push_back(fmt::format("{} at {:.0f} {:.0f}", name, position.x, position.y));
  return lines;
}

// The home card's date is written when a calendar day is chosen, and a new start chooses today's. So each
// side of a restart is seen after a visit to the calendar, which chooses today's as well.
Sight HomeWithTodaysCard(Monkey& monkey, Game& game) {
  monkey.GoHome();
  game.WaitAndTap("tab-daily");
  game.WaitAndTap("tab-home");
  return monkey.GoHome();
}

class MonkeyRun : public SoakTest {};

TEST_P(MonkeyRun, BreaksNothing) {
  constexpr int kTroubles[]{0, 20, 50};
  Random random(Seed());
  Weather weather(random.Next(), kTroubles[Seed() % std::size(kTroubles)]);
  weather.declinesPayments = random.Below(3) > 0;
  const SavedState& state = kSavedStates[Seed() % std::size(kSavedStates)];
  Scenario scenario = state.make();
  Vary(scenario, random);
  scenario.replaceProviders = [&](Platform& platform) { MakeProvidersFlaky(platform, weather); };

  Game game(scenario);
  Monkey monkey(game, random.Next());
  try {
    monkey.Play(kRunTime);
    monkey.WinALevel();

    // Whatever went before must have left no trace that a new start would not show as well.
    const auto played = Describe(HomeWithTodaysCard(monkey, game));
    game.Restart();
    EXPECT_THAT(played, testing::ContainerEq(Describe(HomeWithTodaysCard(monkey, game)))) << state.name;
  } catch (const std::runtime_error& fault) {
    FAIL() << fmt::format("From \"{}\": {}.\n{}\nOn screen: {}", state.name, fault.what(), monkey.Diary(),
                          game.Look().ToJson());
  }
  fmt::print("Played {:.0f} s from \"{}\".\nReached: {}\nEvents: {}\n", monkey.TimePlayed().count(),
             state.name, fmt::join(monkey.Reached(), " "), fmt::join(EventNames(game), " "));
}

INSTANTIATE_TEST_SUITE_P(Soak, MonkeyRun, Seeds(kRuns), testing::PrintToStringParamName());

}  // namespace
}  // namespace tandrel

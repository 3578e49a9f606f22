/*
 * Defines the events for starting and ending levels, wrong links, boosters, spending and tutorial
 * steps. They differ mainly in which level "player_info" reports: some pass `levelNo` on as it is,
 * some pass it through `IfAtLeast`, and the rest leave it out, so that the stored player level is
 * used. Families with the same keys share a base that takes the event name.
 */
#pragma once

#include "puzzle/boosters/booster_type.h"
#include "puzzle/level_enums.h"
#include "services/analytics/analytics_event.h"

// What happens in a level. `levelNo` is negated for a daily level.
namespace tandrel {

// `levelNo` is used twice: under "level_no" and, unfiltered, as the level in "player_info". A
// negative number would therefore appear in both.
struct LevelStartAnalyticsEvent : AnalyticsEvent {
  LevelStartAnalyticsEvent(int levelNo, LevelStartTrigger trigger, const std::string& levelName,
                           const std::string& goal)
      : AnalyticsEvent(
            "level_start",
            {{"level_name", levelName}, {"level_no", levelNo}, {"trigger", trigger}, {"goal", goal}},
            levelNo) {}
};

// The keys go out in the order of the list and not of the arguments. `status` is sent as a name,
// and `failedLink` as the text it is given.
struct LevelEndAnalyticsEvent : AnalyticsEvent {
  LevelEndAnalyticsEvent(int levelNo, const std::string& levelName, const std::string& failedLink,
                         const std::string& goal, int egoHeart, LevelStatus status, int timeToBeat)
      : AnalyticsEvent("level_end",
                       {{"level_name", levelName},
                        {"level_no", levelNo},
                        {"failed_link", failedLink},
                        {"goal", goal},
                        {"ego_heart", egoHeart},
                        {"status", status},
                        {"timetobeat", timeToBeat}},
                       levelNo) {}
};

// Passes no level to the base, so "player_info" keeps the player's own level while "level_no"
// holds the daily one. The date travels as eight digits, year first.
struct DailyLevelStartAnalyticsEvent : AnalyticsEvent {
  DailyLevelStartAnalyticsEvent(int levelNo, LevelStartTrigger trigger, const std::string& levelName,
                                DateTime date, int time, const std::string& goal)
      : AnalyticsEvent("daily_level_start", {{"level_name", levelName},
                                             {"level_no", levelNo},
                                             {"level_date", date},
                                             {"trigger", trigger},
                                             {"time", time},
                                             {"goal", goal}}) {}
};

// `remainingTime`, `egoTime` and `timeToBeat` are neighbouring ints, so the compiler won't notice
// a swap; check their order at each call. As in the daily start event, "player_info" gets the
// stored level.
struct DailyLevelEndAnalyticsEvent : AnalyticsEvent {
  DailyLevelEndAnalyticsEvent(int levelNo, const std::string& levelName, DateTime date, int remainingTime,
                              int egoTime, int timeToBeat, LevelStatus status, const std::string& goal)
      : AnalyticsEvent("daily_level_end", {{"level_name", levelName},
                                           {"level_no", levelNo},
                                           {"level_date", date},
                                           {"remaining_time", remainingTime},
                                           {"ego_time", egoTime},
                                           {"timetobeat", timeToBeat},
                                           {"status", status},
                                           {"goal", goal}}) {}
};

// Both "remaining" keys are sent each time, as text, so that the one that doesn't apply can be
// blank. Level 7 with 2 lives sends "2" and an empty time; level -4 with 35 left on the clock
// sends an empty life and "35". Level 0 counts as a level with lives.
struct WrongLinkAnalyticsEvent : AnalyticsEvent {
  WrongLinkAnalyticsEvent(int levelNo, const std::string& levelName, const std::string& failedLink,
                          const std::string& goal, int remainingLife, int remainingTime)
      : AnalyticsEvent("wrong_link",
                       {{"level_name", levelName},
                        {"level_no", levelNo},
                        {"failed_link", failedLink},
                        {"goal", goal},
                        {"remaining_life", levelNo >= 0 ? std::to_string(remainingLife) : ""},
                        {"remaining_time", levelNo < 0 ? std::to_string(remainingTime) : ""}},
                       IfAtLeast(1, levelNo)) {}
};

// For level 12 "player_info" reports 12; for -3 or 0 `IfAtLeast` gives nothing and the stored
// player level stands in. "level_no" still carries the raw number. `isFree` is a bool and takes
// the integer form of `Field`, so it is sent as 1 or 0.
struct BoosterUsedAnalyticsEvent : AnalyticsEvent {
  BoosterUsedAnalyticsEvent(const std::string& name, int levelNo, const std::string& levelName,
                            int remainingCount, bool isFree)
      : AnalyticsEvent(name,
                       {{"level_name", levelName},
                        {"level_no", levelNo},
                        {"remaining_count", remainingCount},
                        {"isFree", isFree}},
                       IfAtLeast(1, levelNo)) {}
};

// Only fixes the event name. A key added to the base reaches both this event and the shuffle one.
struct HintUsedAnalyticsEvent : BoosterUsedAnalyticsEvent {
  HintUsedAnalyticsEvent(int levelNo, const std::string& levelName, int remainingCount, bool isFree)
      : BoosterUsedAnalyticsEvent("hint_used", levelNo, levelName, remainingCount, isFree) {}
};

struct ShuffleUsedAnalyticsEvent : BoosterUsedAnalyticsEvent {
  ShuffleUsedAnalyticsEvent(int levelNo, const std::string& levelName, int remainingCount, bool isFree)
      : BoosterUsedAnalyticsEvent("shuffle_used", levelNo, levelName, remainingCount, isFree) {}
};

// State and booster are both sent as enumerator names, so renaming an enumerator changes the
// reported data.
struct BoosterNotAvailableAnalyticsEvent : AnalyticsEvent {
  BoosterNotAvailableAnalyticsEvent(int levelNo, const std::string& levelName, BoosterFailedState state,
                                    BoosterType booster)
      : AnalyticsEvent(
            "booster_not_available",
            {{"level_name", levelName}, {"level_no", levelNo}, {"state", state}, {"booster", booster}},
            IfAtLeast(1, levelNo)) {}
};

// Has no level argument, so the only level sent is the stored one in "player_info".
struct BoosterShopOpenAnalyticsEvent : AnalyticsEvent {
  explicit BoosterShopOpenAnalyticsEvent(BoosterType booster)
      : AnalyticsEvent("booster_shop_open", {{"booster", booster}}) {}
};

// `levelNo` is sent only under "level_no". It is not handed to the base, so the level in
// "player_info" can differ from it.
struct CoinSpendAnalyticsEvent : AnalyticsEvent {
  CoinSpendAnalyticsEvent(int levelNo, const std::string& itemName, int spentCoins, int purchaseCount)
      : AnalyticsEvent("coin_spend", {{"level_no", levelNo},
                                      {"item_name", itemName},
                                      {"spent_coin_amount", spentCoins},
                                      {"purchase_count", purchaseCount}}) {}
};

// The kind of purchase is the event's only parameter of its own and goes out as its name.
struct EgoPurchaseAnalyticsEvent : AnalyticsEvent {
  explicit EgoPurchaseAnalyticsEvent(Ego type) : AnalyticsEvent("ego_purchase", {{"type", type}}) {}
};

// The lower bound is 0 here and not 1, so that the tutorial's own level is kept: 0 reports 0,
// while -2 falls back to the stored player level. There is no "level_no" key, so "player_info" is
// the one place where the level appears.
struct TutorialStepAnalyticsEvent : AnalyticsEvent {
  TutorialStepAnalyticsEvent(const std::string& name, int level, int step, const std::string& tutorialLevel,
                             const std::string& tutorialType)
      : AnalyticsEvent(name,
                       {{"step", step}, {"tutorial_level", tutorialLevel}, {"tutorial_type", tutorialType}},
                       IfAtLeast(0, level)) {}
};

// Shares its keys with the end event through the base, which lets a start and its end be matched
// by step, level and type.
struct TutorialStartAnalyticsEvent : TutorialStepAnalyticsEvent {
  TutorialStartAnalyticsEvent(int level, int step, const std::string& tutorialLevel,
                              const std::string& tutorialType)
      : TutorialStepAnalyticsEvent("tutorial_start", level, step, tutorialLevel, tutorialType) {}
};

struct TutorialEndAnalyticsEvent : TutorialStepAnalyticsEvent {
  TutorialEndAnalyticsEvent(int level, int step, const std::string& tutorialLevel,
                            const std::string& tutorialType)
      : TutorialStepAnalyticsEvent("tutorial_end", level, step, tutorialLevel, tutorialType) {}
};

}  // namespace tandrel

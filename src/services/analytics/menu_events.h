/*
 * Defines the events for the home screen, rewards, quests, settings, support and the other screens
 * around play. Most pass only their own fields and let `AnalyticsEvent` add the player's state. A
 * few take a level for "player_info", and the star event swaps the inventory for a level count.
 * Events without fields still carry the shared parameters.
 */
#pragma once

#include "foundation/persistence_manager.h"
#include "services/analytics/analytics_event.h"
#include "ui/ui_enums.h"

// What happens around the levels: the home screen, its live events, the win screen and the forms.
namespace tandrel {

// After a daily level, say -5, "level_no" keeps -5 while "player_info" falls back to the stored
// player level.
struct BackToHomeAnalyticsEvent : AnalyticsEvent {
  BackToHomeAnalyticsEvent(int levelNo, const std::string& levelName, BackToHomeTrigger trigger)
      : AnalyticsEvent("back_home", {{"level_name", levelName}, {"level_no", levelNo}, {"trigger", trigger}},
                       IfAtLeast(1, levelNo)) {}
};

// Unlike the event above, this one hands `levelNo` over unfiltered, so "player_info" repeats it
// even when it is 0 or negative.
struct ProgressGiftClaimedAnalyticsEvent : AnalyticsEvent {
  ProgressGiftClaimedAnalyticsEvent(int levelNo, const std::string& levelName,
                                    const std::string& rewardContent)
      : AnalyticsEvent("progress_gift_claim",
                       {{"level_no", levelNo}, {"level_name", levelName}, {"reward_content", rewardContent}},
                       levelNo) {}
};

struct StarCollectedAnalyticsEvent : AnalyticsEvent {
  StarCollectedAnalyticsEvent(int starCount, int multiplier)
      : AnalyticsEvent("stars_collected", {{"star_count", starCount}, {"multiplier", multiplier}}) {}

 private:
  // Takes the place of "inventory" as the second parameter. It is called from `GetParameters` and
  // not from the constructor, so the override takes effect. Copying the event into a plain
  // `AnalyticsEvent` would slice it and bring the inventory back.
  AnalyticsParameter SecondParameter() const override {
    return Field("levelCount", PersistenceManager::PlayerLevel.Get());
  }
};

struct StarHuntInfoClickedAnalyticsEvent : AnalyticsEvent {
  StarHuntInfoClickedAnalyticsEvent() : AnalyticsEvent("star_hunt_info_clicked") {}
};

// `amount` and `step` are both ints next to each other, so a swap at the call would go unnoticed.
struct StarHuntRewardClaimedAnalyticsEvent : AnalyticsEvent {
  StarHuntRewardClaimedAnalyticsEvent(const std::string& rewardType, int amount, int step)
      : AnalyticsEvent("star_hunt_reward_claim",
                       {{"reward_type", rewardType}, {"amount", amount}, {"step", step}}) {}
};

// The stage is the first argument but the second key sent; the order in the list is the one that
// travels.
struct DailyQuestTaskCompleted : AnalyticsEvent {
  DailyQuestTaskCompleted(int stage, const std::string& taskType)
      : AnalyticsEvent("daily_quest_task_completed", {{"task_type", taskType}, {"stage", stage}}) {}
};

struct DailyQuestCompleted : AnalyticsEvent {
  DailyQuestCompleted(int stage, int iq)
      : AnalyticsEvent("daily_quest_completed", {{"stage", stage}, {"iq", iq}}) {}
};

struct DailyChallengesAnalyticsEvent : AnalyticsEvent {
  DailyChallengesAnalyticsEvent() : AnalyticsEvent("daily_challenge_scene") {}
};

struct LeaderboardAnalyticsEvent : AnalyticsEvent {
  LeaderboardAnalyticsEvent(int rank, const std::string& tab)
      : AnalyticsEvent("leaderboard_scene", {{"rank", rank}, {"tab", tab}}) {}
};

struct BackendLoginAnalyticsEvent : AnalyticsEvent {
  BackendLoginAnalyticsEvent() : AnalyticsEvent("backend_login") {}
};

// The nickname in "player_info" is read from storage when the parameters are gathered, so it may
// differ from "name" if the new one has not been stored by then.
struct SetNameAnalyticsEvent : AnalyticsEvent {
  SetNameAnalyticsEvent(const std::string& nickname, int viewCount)
      : AnalyticsEvent("set_name", {{"name", nickname}, {"view_count", viewCount}}) {}
};

// The three arguments share a type and arrive with sound first, while haptic is sent first. Match
// them by name when changing either list.
struct SettingsActionAnalyticsEvent : AnalyticsEvent {
  SettingsActionAnalyticsEvent(ToogleStatus sound, ToogleStatus haptic, ToogleStatus notifications)
      : AnalyticsEvent("settings_action",
                       {{"haptic", haptic}, {"sound", sound}, {"notifications", notifications}}) {}
};

// The chosen action is sent as its enumerator's name, and `viewCount` as the number the caller
// gives.
struct RateUsAnalyticsEvent : AnalyticsEvent {
  RateUsAnalyticsEvent(RateUsAction action, int viewCount)
      : AnalyticsEvent("rate_us", {{"action", action}, {"view_count", viewCount}}) {}
};

struct FeedbackActionAnalyticsEvent : AnalyticsEvent {
  explicit FeedbackActionAnalyticsEvent(FeedbackAction action)
      : AnalyticsEvent("feedback_action", {{"action", action}}) {}
};

struct SupportButtonClickAnalyticsEvent : AnalyticsEvent {
  SupportButtonClickAnalyticsEvent() : AnalyticsEvent("support_button") {}
};

// Says only that a message was submitted; the text itself is not among the parameters.
struct SupportMessageSubmitAnalyticsEvent : AnalyticsEvent {
  SupportMessageSubmitAnalyticsEvent() : AnalyticsEvent("support_submit") {}
};

}  // namespace tandrel

#pragma once

#include "engine/core/event.h"
#include "foundation/stored_value.h"

// The stored values that several features share. Saved games rely on the keys as they are spelled here.
namespace tandrel::PersistenceManager {

// After every write of `Coin`, changed or not.
inline Event<> OnCoinUpdated;

// Tells analytics; every write of `PlayerLevel` does.
void ReportPlayerLevel();

// The text under any key; empty when there is none.
inline std::string Load(std::string_view key) {
  return StoredText{key}.Get();
}

// Progress. Flags are 0 or 1.
// No level below 0 can be loaded, so a damaged one reads as the first board there is.
inline constexpr StoredInt PlayerLevel{
    .key = "PlayerLevel", .fallback = 1, .afterWrite = ReportPlayerLevel, .least = 0};
inline constexpr StoredInt DailyLevel{"DailyLevel", 1};
inline constexpr StoredText LevelsFolder{"LevelsFolder"};
inline constexpr StoredInt TutorialSceneCompleted{"TutorialSceneCompleted"};
inline constexpr StoredInt IsFirstTry{"IsFirstTry", 1};

// What the player owns.
inline constexpr StoredInt Coin{"PlayerCoin", 2000, [] { OnCoinUpdated(); }};
inline constexpr StoredInt BoosterHintCount{"BoosterHintCount", 1};
inline constexpr StoredInt BoosterShuffleCount{"BoosterShuffleCount", 3};

// Introductions.
inline constexpr StoredInt FirstHeartLose{"FirstHeart"};
inline constexpr StoredInt FirstInventorySeen{"FirstInventorySeen"};
// 0 never shown, 2 under way, 1 done.
inline constexpr StoredInt FirstInfoIntroductionSeen{"FirstInfoIntroductionSeen"};
inline constexpr StoredInt FirstHintIntroductionSeen{"FirstHintIntroductionSeen"};
inline constexpr StoredInt FirstShuffleIntroductionSeen{"FirstShuffleIntroductionSeen"};

// Daily quests. The play-time values are seconds.
inline constexpr StoredInt DailyQuestStageIndex{"DailyQuestStageIndex", 1};
inline constexpr StoredInt PlayerIQ{"PlayerIQ", 100};
inline constexpr StoredInt IsDailyQuestsFinished{"IsDailyQuestsFinished"};
inline constexpr StoredInt DailyQuestsFinished{"DailyQuestsFinished"};
inline constexpr StoredInt CurrentBrainPartIndex{"CurrentBrainPartIndex"};
inline constexpr StoredInt CompletedLevelsQuestCurrentValue{"CompletedLevelsQuestsCurrentValue"};
inline constexpr StoredInt CompletedLevelsQuestTargetValue{"CompletedLevelsQuestsTargetValue"};
inline constexpr StoredInt CompletedLevelsQuestLastValue{"CompletedLevelsQuestLastValue"};
inline constexpr StoredInt CompletedLevelsQuestFinished{"CompletedLevelsQuestFinished"};
inline constexpr StoredInt FirstTryWinsQuestCurrentValue{"FirstTryWinsQuestCurrentValue"};
inline constexpr StoredInt FirstTryWinsQuestTargetValue{"FirstTryWinsQuestTargetValue"};
inline constexpr StoredInt FirstTryWinsQuestLastValue{"FirstTryWinsQuestLastValue"};
inline constexpr StoredInt FirstTryWinsQuestFinished{"FirstTryWinsQuestFinished"};
inline constexpr StoredInt PlayTimeMinutesCurrentValue{"PlayTimeMinutesCurrentValue"};
inline constexpr StoredInt PlayTimeMinutesTargetValue{"PlayTimeMinutesTargetValue"};
inline constexpr StoredInt PlayTimeMinutesLastValue{"PlayTimeMinutesLastValue"};
inline constexpr StoredInt PlayTimeMinutesQuestFinished{"PlayTimeMinutesQuestFinished"};

// Daily challenges and the Star Hunt.
inline constexpr StoredText DailyChallengesCompletedDates{"DailyChallengesCompletedDates"};
inline constexpr StoredText DailyChallengesStartedDateLevels{"DailyChallengesStartedDateLevels"};
inline constexpr StoredInt DailyChallengesTrophyCount{"DailyChallengesTrophyCount"};
inline constexpr StoredInt StarHuntInfoPopupSeen{"StarHuntInfoPopupSeen"};

// Shop and ads. The first three keys are product ids.
inline constexpr StoredInt IsNoAdsPurchased{"tq_noads_4"};
inline constexpr StoredInt IsWelcomeBundleDeActive{"tq_bundle_8"};
inline constexpr StoredInt IsSpecialBundleDeActive{"tq_bundle_2"};
inline constexpr StoredInt BundleLevel{"PlayerBundleLevel"};
inline constexpr StoredText WelcomeBundleTime{"WelcomeBundleTime"};
inline constexpr StoredText LastWelcomeOfferPopupShownDate{"LastWelcomeOfferPopupShownDate"};
inline constexpr StoredInt DailyRewardedRight{"DailyRewardedRight", 10};
inline constexpr StoredInt DailyGiftRight{"DailyGiftRight", 1};
inline constexpr StoredText DailyGiftClaimedDays{"DailyGiftClaimedDays"};
inline constexpr StoredText LastAdClosedTime{"LastAdClosedTime"};

inline bool IsPayer() {
  return BundleLevel.Get() != 0 || IsNoAdsPurchased.Get() != 0;
}

// Settings and sessions.
inline constexpr StoredSwitch SoundSwitch{"sound"};
inline constexpr StoredSwitch VibrationSwitch{"vibration"};
inline constexpr StoredInt IsNotificationEnable{"IsNotificationEnable", 1};
inline constexpr StoredInt LastNotificationEnterId{"LastNotificationEnterType"};
inline constexpr StoredInt SessionCount{"SessionCount"};
inline constexpr StoredText LastSessionActiveTime{"LastSessionActiveTime"};

// Who the player is.
inline constexpr StoredText UserPseudoId{"UserPseudoId"};
inline constexpr StoredText UserNickName{"leaderboard_name_key"};
inline constexpr StoredText UserCountry{"leaderboard_country_key"};
inline constexpr StoredText FirstLoginTimestamp{"FirstLoginTimestamp", "0"};

// Set by hand, to open the ad provider's debugger at start-up.
inline constexpr StoredInt MarketingMode{"MarketingMode"};

}  // namespace tandrel::PersistenceManager

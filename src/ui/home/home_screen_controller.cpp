/*
 * Moves the player between the home panel, a level and the win screen. The transitions are
 * coroutines; where an exit is animated, they wait it out before they deactivate the panel. The
 * ways into a level also set levelStartTrigger. The ways home go through Init, which refreshes the
 * level name, the coins and the live events, and through ShowHomeInPlaceOf, which starts the home
 * entry. EnterLevel and EnterSelectedDailyLevel switch the play buttons off, and the ways home
 * switch them on again.
 */
#include "ui/home/home_screen_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/event_system_controller.h"
#include "foundation/reference_holder.h"
#include "liveops/daily_challenges/daily_challenges_controller.h"
#include "liveops/leaderboard/leaderboard_manager.h"
#include "liveops/live_ops_manager.h"
#include "liveops/quests/daily_quests_manager.h"
#include "liveops/quests/daily_quests_ui.h"
#include "monetisation/ads/ads_manager.h"
#include "monetisation/ads/video_ads_controller.h"
#include "monetisation/shop/shop_manager.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/level/game_manager.h"
#include "puzzle/level/game_timer.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/level_enums.h"
#include "services/analytics/menu_events.h"
#include "services/firebase_manager.h"
#include "ui/home/home_panel_animation_manager.h"
#include "ui/home/menu_slider_controller.h"
#include "ui/level/game_play_screen.h"
#include "ui/popups/settings_popup.h"
#include "ui/rewards/coin_area_controller.h"
#include "ui/ui_enums.h"
#include "ui/ui_manager.h"
#include "ui/win/win_screen.h"

namespace tandrel {
namespace {

// Fixed waits for exit animations that run on their own; they must be changed together with those
// animations.
constexpr Seconds kHomeExitTime = 410ms;
constexpr Seconds kLevelExitTime = 980ms;

GamePlayScreen& GamePlayPanel() {
  return *GamePlayScreen::Instance();
}

WinScreen& SuccessPanel() {
  return *ReferenceHolder::UIManager->GetScreen<WinScreen>();
}

HomePanelAnimationManager& HomeAnimations() {
  return *HomePanelAnimationManager::Instance();
}

DailyChallengesController& Calendar() {
  return *DailyChallengesController::Instance();
}

void EndPlayTime() {
  DailyQuestsManager::CountPlayTime();
  CurrentGame().Timer().StopGameplayTimer();
  CurrentGame().Timer().ResetGameplayTimer();
}

void SendBackHomeFirebaseEvent(BackToHomeTrigger trigger) {
  FirebaseManager::SendEvent(
      BackToHomeAnalyticsEvent{CurrentGame().EventLevelNo(), CurrentGame().LevelName(), trigger});
}

Task<> SpendStarsOrPause() {
  // Without stars to spend, a short pause takes the animation's place before the quests' progress.
  if (StarHuntOps::CurrentStarCount.Get() > 0) {
    co_await LiveOpsManager::Instance()->SpendStarAnim();
  } else {
    co_await Delay(0.5s);
  }
}

}  // namespace

void HomeScreenController::Start() {
  // Comes before Init, which refreshes the coin text.
  WinScreen::GiveMissedGift();
  Init();
}

void HomeScreenController::Init() {
  SetLevelName();
  // ClearHome sets this to null, so it is given again each time before the coin text is updated.
  ReferenceHolder::UIManager->coinArea = view.homeCoinArea;
  ShopManager::Instance()->UpdateCoinText();
  LiveOpsManager::Instance()->InitStarHunt();
  LiveOpsManager::Instance()->InitDailyQuests();
}

void HomeScreenController::SetLevelName() {
  view.levelName.SetText("Level " + std::to_string(ReferenceHolder::LevelManager->GetCurrentLevelId()));
}

void HomeScreenController::AddDailyPlayButton(Button& button) {
  button.onClick.Subscribe(*this, [this] { HomePanelToDailyChallengesGamePlay(); });
  dailyPlayButtons.emplace_back(button);
}

void HomeScreenController::SetStateForPlayButtons(bool isActive) {
  view.playButton.SetInteractable(isActive);
  for (const Ref<Button>& button : dailyPlayButtons) button->SetInteractable(isActive);
}

void HomeScreenController::OpenSettingsPopup() {
  StartRoutine(ReferenceHolder::UIManager->ShowPopup<SettingsPopup>());
}

Node& HomeScreenController::GetPlayButton() const {
  return view.playButton.GetNode();
}

Task<> HomeScreenController::EnterLevel() {
  // LeaveLevel and LeaveWinScreen turn them on again when the player goes home.
  SetStateForPlayButtons(false);
  const InputBlock block;
  // The levels folder may not be known yet; home stays on screen, with input blocked, until it is.
  co_await WaitUntil([] { return ReferenceHolder::LevelManager->IsLevelsFolderSet(); });

  HomeAnimations().ClearHome();
  view.menuPanels.SetActive(false);
  StartRoutine(GamePlayPanel().SetScreen(false));
  GamePlayPanel().GetNode().SetActive(true);
  // The level starts a frame later, and reports this.
  CurrentGame().levelStartTrigger = LevelStartTrigger::main;
}

Task<> HomeScreenController::EnterNextLevel() {
  // Only counts: the timer is not stopped or reset here, as it is by EndPlayTime on the way home.
  DailyQuestsManager::CountPlayTime();
  SetLevelName();
  co_await SuccessPanel().HideScreen();

  SuccessPanel().GetNode().SetActive(false);
  GamePlayPanel().GetNode().SetActive(true);
  CurrentGame().levelStartTrigger = LevelStartTrigger::level_win;
  co_await GamePlayPanel().SetScreen(true);
}

TaskHandle HomeScreenController::HomePanelToDailyChallengesGamePlay() {
  // From the calendar the button plays the selected date. From the main panel it plays today's
  // level, or opens the calendar if that one is already completed.
  if (view.menuSliderController.GetActivePanel() != ActivePanel::Main)
    return Spawn(EnterSelectedDailyLevel());
  const bool isTodayWon =
      ReferenceHolder::LevelManager->dailyChallengesProgress.IsCompleted(DateTime::Today());
  return Spawn(isTodayWon ? OpenCalendar() : EnterTodaysDailyLevel());
}

Task<> HomeScreenController::EnterSelectedDailyLevel() {
  SetStateForPlayButtons(false);
  const InputBlock block;
  // An interstitial in the way ends the attempt before anything is hidden; the input block lasts
  // through the half second.
  if (VideoAdsController::InterruptsFlow(InterstitialTrigger::daily_level_start)) {
    co_await Delay(500ms);
    co_return;
  }
  HomeAnimations().ClearDailyChallengesScreen();
  co_await Delay(kHomeExitTime);

  view.menuPanels.SetActive(false);
  CurrentGame().levelStartTrigger = LevelStartTrigger::daily_scene;
  ShowDailyLevel();
}

Task<> HomeScreenController::EnterTodaysDailyLevel() {
  const InputBlock block;
  // ShowDailyLevel reads the date from the calendar, so today is selected there first.
  Calendar().selectedDate = DateTime::Today();
  HomeAnimations().ClearHome();
  co_await Delay(kHomeExitTime);

  view.menuPanels.SetActive(false);
  HomeAnimations().ClearDailyChallengesScreen();
  CurrentGame().levelStartTrigger = LevelStartTrigger::daily_main;
  ShowDailyLevel();
}

Task<> HomeScreenController::OpenCalendar() {
  view.menuSliderController.SetDailyChallenges();
  co_await Delay(kHomeExitTime);
  SetStateForPlayButtons(true);
}

void HomeScreenController::ShowDailyLevel() {
  // So that the player comes back to the calendar.
  view.menuSliderController.SetDailyChallenges();
  GamePlayPanel().GetNode().SetActive(true);
  StartRoutine(GamePlayPanel().SetScreenForDailyChallenges(Calendar().selectedDate, false));
}

Task<> HomeScreenController::ShowWinScreen() {
  const InputBlock block;
  StartRoutine(GamePlayPanel().ClearScreen(false));
  // ClearScreen runs in its own routine, so the level panel must stay active for these 980 ms
  // before the win screen replaces it.
  co_await Delay(kLevelExitTime);

  GamePlayPanel().GetNode().SetActive(false);
  SuccessPanel().GetNode().SetActive(true);
}

Task<> HomeScreenController::LeaveWonDailyLevel() {
  const InputBlock block;
  EndPlayTime();
  co_await LeaveLevel(BackToHomeTrigger::level_end, false);
}

Task<> HomeScreenController::LeaveLevel(BackToHomeTrigger trigger, bool checkAd) {
  const InputBlock block;
  SetStateForPlayButtons(true);
  co_await Delay(400ms);

  ReferenceHolder::GridManager->ClearGrid();
  CurrentGame().ClearDictionary();
  // The flag is left for the end of the level screen's exit, where every way home clears it.
  if (checkAd && !*AdsManager::isComingFromAds &&
      VideoAdsController::Instance()->IsInterstitialAllowed(InterstitialTrigger::level_quit, false)) {
    // An exit that has not just come from an ad stops here if an interstitial is allowed: the grid
    // is already cleared, but no event is sent and home is not shown.
    co_return;
  }

  Init();
  SendBackHomeFirebaseEvent(trigger);
  StartRoutine(GamePlayPanel().ClearScreen(true));
  co_await Delay(kLevelExitTime);

  AdsManager::isComingFromAds = false;
  ShowHomeInPlaceOf(GamePlayPanel().GetNode());
  LeaderboardManager::Instance()->RefreshLeaderboard();
  co_await DailyQuestsUI::Instance()->AnimateDailyQuests();
}

Task<> HomeScreenController::LeaveWinScreen() {
  const InputBlock block;
  EndPlayTime();
  SetStateForPlayButtons(true);
  Init();
  SendBackHomeFirebaseEvent(BackToHomeTrigger::level_end);
  LeaderboardManager::Instance()->RefreshLeaderboard();
  AdsManager::Instance()->HideBanner();
  ShopManager::Instance()->trigger = OpenShopButtonTrigger::main_menu_button;
  ShopManager::Instance()->UpdateCoinText();
  // Awaited to the end, because the panel is deactivated right after.
  co_await SuccessPanel().HideScreen();

  ShowHomeInPlaceOf(SuccessPanel().GetNode());
  // The quests' progress waits for the stars; the welcome offer in the home entry waits for both.
  co_await DailyQuestsUI::Instance()->AnimateDailyQuestsAfter(SpendStarsOrPause());
}

void HomeScreenController::ShowHomeInPlaceOf(Node& panel) {
  panel.SetActive(false);
  // EnterLevel and the daily entries deactivate the menu panels, so they are shown again before
  // the entry animates them.
  view.menuPanels.SetActive(true);
  ShopManager::Instance()->trigger = OpenShopButtonTrigger::main_menu_button;
  HomeAnimations().SetHome();
}

}  // namespace tandrel

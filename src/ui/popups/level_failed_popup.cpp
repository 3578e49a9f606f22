/*
 * Shows the end of a failed level on top of the revive popup that led to it, then starts the level
 * again or goes home. Showing stops the game, and hiding fades this popup and the revive popup out
 * together. Both choices also clear the grid and the dictionary: a retry does so before the new
 * start, the way home only after the home screen has been called up.
 */
#include "ui/popups/level_failed_popup.h"

#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "foundation/event_system_controller.h"
#include "foundation/reference_holder.h"
#include "foundation/vibration_manager.h"
#include "liveops/quests/daily_quests_manager.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/content/level_data.h"
#include "puzzle/level/game_manager.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/level_enums.h"
#include "ui/home/home_screen_controller.h"
#include "ui/level/game_play_screen.h"
#include "ui/popups/daily_challenges_time_finished_popup.h"
#include "ui/popups/out_of_lives_popup.h"
#include "ui/ui_enums.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

constexpr Seconds kFadeTime = 0.3s;

// The revive popup that led here. It is off the screen, but still opaque and in the way of touches.
CanvasGroup& Opener() {
  UIManager& ui = *ReferenceHolder::UIManager;
  // A daily level is lost when its time runs out, any other when its hearts do.
  if (ReferenceHolder::GameManager->IsDailyLevel())
    return ui.GetPopup<DailyChallengesTimeFinishedPopup>()->GetCanvasGroup();
  return ui.GetPopup<OutOfLivesPopup>()->GetCanvasGroup();
}

void ClearLevel() {
  ReferenceHolder::GridManager->ClearGrid();
  ReferenceHolder::GameManager->ClearDictionary();
}

}  // namespace

Task<> LevelFailedPopup::ShowCenterPopup() {
  levelText.SetText(ReferenceHolder::GameManager->LevelTitle());
  ReferenceHolder::GameManager->gameState = GameState::Stop;
  BlockTouches();
  ReferenceHolder::UIManager->SetActiveBannerHidePanel(true, true);
  // The revive popup beneath still dims the screen, and a second background would darken it
  // further.
  background.SetActive(false);

  PopIn();
  co_await Fade(canvasGroup, 1, kFadeTime);
  VibrationManager::Instance()->Failure();
}

Task<> LevelFailedPopup::HideCenterPopup() {
  ReleaseTouches();
  Opener().SetTakesTouches(false);
  // The background comes back only after the animation, ready for the next showing, so it cannot
  // flash up while the popup leaves.
  PopOut().With(Fade(Opener(), 0, kFadeTime)).OnComplete([this] { background.SetActive(true); });
  co_return;
}

void LevelFailedPopup::OnClickTryAgainButton() {
  GameManager& game = *ReferenceHolder::GameManager;
  StartRoutine(HideCenterPopup());
  game.levelStartTrigger = LevelStartTrigger::try_again;
  // Has to come before the start below, since clearing later would take the new level's grid and
  // dictionary with it.
  ClearLevel();

  if (game.IsDailyLevel()) {
    game.StartDailyChallengesGame(game.DailyLevelDate());
    GamePlayScreen::Instance()->SetDailyChallengesTimer(
        ReferenceHolder::LevelManager->DailyLevelData().properties.time);
  } else {
    game.StartGame();
  }
}

Task<> LevelFailedPopup::GoHome() {
  DailyQuestsManager::CountPlayTime();
  const InputBlock block;
  co_await HideCenterPopup();
  // HideCenterPopup starts its animation and returns without waiting for it, so this pause is what
  // lets the 0.3 s fade finish before the screens change.
  co_await Delay(0.45s);
  HomeScreenController::Instance()->GamePanelToHome(BackToHomeTrigger::level_end, false);
  ClearLevel();
}

}  // namespace tandrel

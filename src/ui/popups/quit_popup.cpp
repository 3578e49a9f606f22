/*
 * Asks whether to leave a level. Staying closes the sheet and sets the game back to play; leaving
 * records the quit, stops the boosters and hints, closes the sheet and then goes home.
 */
#include "ui/popups/quit_popup.h"

#include "foundation/event_system_controller.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "liveops/quests/daily_quests_manager.h"
#include "puzzle/boosters/hint_controller.h"
#include "puzzle/level/game_manager.h"
#include "puzzle/level_enums.h"
#include "ui/home/home_screen_controller.h"
#include "ui/level/game_play_screen.h"
#include "ui/ui_enums.h"
#include "ui/ui_manager.h"

namespace tandrel {

Task<> QuitPopup::ShowPopup() {
  SetSheetHeight(view.sheetHeight());
  co_await BasePopup::ShowPopup();
  ReferenceHolder::UIManager->SetActiveBannerHidePanel(false, true);
}

void QuitPopup::OnClickContinueButton() {
  // Names the base version on purpose: this class's override calls this very method, and the two
  // would call each other without end.
  BasePopup::OnClickCloseButton();
  ReferenceHolder::GameManager->gameState = GameState::Play;
}

Task<> QuitPopup::QuitAsync() {
  const InputBlock block;
  DailyQuestsManager::CountPlayTime();
  PersistenceManager::IsFirstTry.Set(0);
  ReferenceHolder::GameManager->SendLevelEndFirebaseEvent(LevelStatus::quit);
  GamePlayScreen::Instance()->SetInteractableBoosterButtons(false);
  HintController::Instance()->StopHintSequence();
  // The base version again, since the override would set the game back to play.
  BasePopup::OnClickCloseButton();
  co_await Delay(450ms);
  co_await HomeScreenController::Instance()->GamePanelToHome(BackToHomeTrigger::back, true);
}

}  // namespace tandrel

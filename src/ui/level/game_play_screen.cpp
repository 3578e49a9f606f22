/*
 * Brings the controls of a level on and off the screen and runs the clock of a daily level. An
 * entry puts the parts at their starting places, starts the game and lets `Enter` bounce the
 * buttons in; `ClearScreen` stops the clock and drops them again. The clock is fed by a listener
 * that the daily entry registers and `ClearScreen` removes. When time runs out, `countdown` stays
 * at `RunOut`, and `Update` tries each frame to end the level until play allows it.
 */
#include "ui/level/game_play_screen.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/core/screen.h"
#include "engine/tween/tweens.h"
#include "foundation/device_service.h"
#include "foundation/event_system_controller.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "foundation/time_manager.h"
#include "foundation/utils.h"
#include "monetisation/ads/ads_manager.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/board/inventory_ui.h"
#include "puzzle/boosters/booster_button_ui.h"
#include "puzzle/content/level_data.h"
#include "puzzle/level/game_manager.h"
#include "puzzle/level/level_manager.h"
#include "ui/level/category_info_ui.h"
#include "ui/level/top_bar_ui.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

constexpr float kBelowScreenY = -600;
constexpr float kNoticeRise = 250;
constexpr float kNoticeFontSize = 40;
// A board of this many rows needs the buttons lower on a short screen.
constexpr int kCrowdedRows = 8;

bool IsOnTheClock() {
  return CurrentGame().State() == GameState::Play;
}

Node& BannerBackground() {
  return ReferenceHolder::UIManager->BannerBackground();
}

// Just above the banner: with a safe area that starts at 40 and a banner 150 high, the strip rests
// at 40 + 150 + 10 = 200.
float BannerBgYPosition() {
  return Screen::SafeArea().min.y + AdsManager::BannerHeight() + 10;
}

// The y of the three bottom buttons.
float BottomOffset() {
  // On a device that is not long this reads the grid, so one must exist by then; `Enter` checks
  // that before it asks. With the strip at 200 the buttons rest at 250, or at 205 over a crowded
  // board.
  const bool isCrowded = !DeviceService::IsLongDevice() && Board().Grid().Rows() == kCrowdedRows;
  return BannerBgYPosition() + (isCrowded ? 5 : 50);
}

// From wherever the node is: below the screen, or already where it rests.
void Bounce(Node& node, float y, Seconds riseTime = 0.28s) {
  // Swings past the target by 30, -10 and 7 before it settles. With the default rise this takes
  // 0.55 seconds in all.
  MakeSequence(node)
      .Then(MoveY(node, y + 30, riseTime, Ease::InSine))
      .Then(MoveY(node, y - 10, 0.1s, Ease::OutSine))
      .Then(MoveY(node, y + 7, 0.09s, Ease::OutSine))
      .Then(MoveY(node, y, 0.08s, Ease::InSine));
}

void DropBooster(Node& button) {
  const float y = button.AnchoredPosition().y;
  MakeSequence(button)
      .Then(MoveY(button, y - 50, 0.1s, Ease::OutSine))
      .Then(MoveY(button, y + 100, 0.1s, Ease::InSine))
      .Then(MoveY(button, kBelowScreenY, 0.2s, Ease::InSine));
}

void DropWordBank(Node& button) {
  // Both steps are relative to where the word bank stands now: from 250 it hops to 280 and falls
  // to -250. `DropBooster` ends at a fixed height instead.
  const float y = button.AnchoredPosition().y;
  MakeSequence(button)
      .Then(MoveY(button, y + 30, 0.06s, Ease::InSine))
      .Then(MoveY(button, y - 500, 0.28s, Ease::InSine));
}

}  // namespace

GamePlayScreen::GamePlayScreen(View view) : BaseScreen(view.canvasGroup), view(view) {
  // Set on construction, so the screen can be found before its node is first activated.
  instance = *this;
}

Task<> GamePlayScreen::SetScreen(bool fromWin) {
  // Lives until this coroutine ends, so input stays blocked through the waits below.
  const InputBlock block;
  // Keeps the clock of an earlier daily level from running on in a normal one.
  StopCountdown();
  SetInitialPositions(false, fromWin);
  co_await NextFrame();
  CurrentGame().StartGame();
  co_await Enter(fromWin);
}

Task<> GamePlayScreen::SetScreenForDailyChallenges(DateTime date, bool fromWin) {
  const InputBlock block;
  CurrentGame().StartDailyChallengesGame(date);
  SetDailyChallengesTimer(ReferenceHolder::LevelManager->DailyLevelData().properties.time);
  SetInitialPositions(true, fromWin);
  co_await NextFrame();
  co_await Enter(fromWin);
  // Registered after the entry, so the time that the buttons take to come in is not taken off the
  // clock.
  TimeManager::Instance()->RegisterListener({*this, &GamePlayScreen::SetDailyChallengesRemainingTime});
}

// A normal level puts the word bank and the banner's strip back where they rest as it starts, so that they
// bounce in place; a daily level has started before this, and they come up from below.
void GamePlayScreen::SetInitialPositions(bool isDaily, bool fromWin) {
  view.topBar.PrepareEntry(isDaily);
  for (Node* button : BottomButtons()) button->SetAnchoredY(button->AnchoredPosition().y + kBelowScreenY);
  // After a win the banner is still on display, and its strip must not jump away.
  if (!fromWin) BannerBackground().SetAnchoredY(BannerBackground().AnchoredPosition().y + kBelowScreenY);
}

Task<> GamePlayScreen::Enter(bool fromWin) {
  // The level could not be built, and the player is already on the way home.
  if (!Board().Grid()) co_return;

  StartRoutine(view.topBar.Enter());
  const float y = BottomOffset();
  Node& shuffle = view.boosterShuffleButton.GetNode();
  Node& hint = view.boosterHintButton.GetNode();
  // `SetInitialPositions` shifts the buttons by a distance, so a button that had dropped to -600
  // is at -1200 now. A fixed start gives the same bounce each time.
  shuffle.SetAnchoredY(kBelowScreenY);
  hint.SetAnchoredY(kBelowScreenY);
  Bounce(shuffle, y);
  co_await Delay(0.1s);
  // With no words to hold, the word bank leaves the screen instead of settling on it.
  if (const int words = Board().InventoryCount(); words == 0) {
    DropWordBank(view.inventory.GetNode());
  } else {
    Bounce(view.inventory.GetNode(), y);
    view.inventory.SetInventoryCount(words);
  }
  co_await Delay(0.1s);
  Bounce(hint, y);
  // Not awaited, so the entry ends without waiting for the banner. `CheckBanner` blocks input on
  // its own.
  if (!fromWin) Spawn(CheckBanner());
}

Task<> GamePlayScreen::CheckBanner() {
  const bool isNoAdsPurchased = PersistenceManager::IsNoAdsPurchased.Get() != 0;
  Log::Info("IsNoAdsPurchased: {}", isNoAdsPurchased ? "Yes" : "No");
  // This check alone decides; the purchase flag above is just logged.
  if (!AdsManager::IsBannerAllowed()) {
    AdsManager::Instance()->HideBanner();
    co_return;
  }

  const InputBlock block;
  co_await Delay(200ms);
  BannerBackground().SetActive(true);
  Bounce(BannerBackground(), BannerBgYPosition(), 0.3s);
  // The strip bounces for 0.57 seconds, so the banner is asked for while the strip is making its
  // last small swings.
  co_await Delay(430ms);
  AdsManager::Instance()->ShowBanner();
}

Task<> GamePlayScreen::ClearScreen(bool withBanner) {
  // Also drops a pending `RunOut`, so `Update` cannot fail a level that the player is leaving.
  StopCountdown();
  TimeManager::Instance()->RemoveListener({*this, &GamePlayScreen::SetDailyChallengesRemainingTime});
  Spawn(view.topBar.Exit());
  Spawn(ReverseAnimateBottom(withBanner));
  ReferenceHolder::GridManager->ClearEmptyTiles();
  co_await NextFrame();
}

Task<> GamePlayScreen::ReverseAnimateBottom(bool withBanner) {
  // The three drops start 0.1, 0.15 and 0.2 seconds in. The strip follows at 0.4 and is gone at
  // 0.7.
  co_await Delay(0.1s);
  DropBooster(view.boosterShuffleButton.GetNode());
  co_await Delay(0.05s);
  DropWordBank(view.inventory.GetNode());
  co_await Delay(0.05s);
  DropBooster(view.boosterHintButton.GetNode());
  co_await Delay(0.2s);
  if (!withBanner) co_return;

  // The banner goes first, then its empty strip slides down and is switched off.
  AdsManager::Instance()->HideBannerWithoutBg();
  co_await MoveY(BannerBackground(), -500, 0.3s, Ease::OutSine);
  BannerBackground().SetActive(false);
}

void GamePlayScreen::RefreshPositions() {
  if (CurrentGame().IsTutorial()) return;
  for (Node* button : BottomButtons()) button->SetAnchoredY(BottomOffset());
  BannerBackground().SetAnchoredPosition({0, BannerBgYPosition()});
}

std::array<Node*, 3> GamePlayScreen::BottomButtons() const {
  return {&view.boosterShuffleButton.GetNode(), &view.inventory.GetNode(), &view.boosterHintButton.GetNode()};
}

// Works from resting places, so it can be asked while the bars are still moving. On a screen 1920
// high, with the top bar at -162 and the pill's lower edge at -345, the top is 1920 - 162 - 345 =
// 1413.
Rect GamePlayScreen::BoardArea() const {
  const float bottom = BottomOffset() + view.boosterHintButton.GetNode().Height();
  const float top = Screen::Size().y + TopBarUI::RestingY() + view.infoUI.LowestY();
  return {{0, bottom}, {Screen::Size().x, top}};
}

void GamePlayScreen::SetLevelText(std::string text) {
  view.topBar.view.levelText.SetText(std::move(text));
}

void GamePlayScreen::SetInteractableBoosterButtons(bool active) {
  // Returns before the flag is written, so during a tutorial `IsBoostersInteractable` keeps its
  // earlier value.
  if (CurrentGame().IsTutorial()) return;
  isBoostersInteractable = active;
  view.boosterShuffleButton.GetButton().SetInteractable(active);
  view.inventory.GetButton().SetInteractable(active);
  view.boosterHintButton.GetButton().SetInteractable(active);
}

void GamePlayScreen::SetTopButtonsStatus(bool active) {
  view.topBar.view.settingsButton.SetInteractable(active);
}

void GamePlayScreen::ReverseAnimateNoAdsButton() {
  view.topBar.ReverseAnimateNoAdsButton();
}

void GamePlayScreen::ShowNotice(const Node& button, std::string text) {
  // Moves the origin to the middle of the screen. On 1080 by 1920, a button at (540, 250) gives
  // (540, 500) - (540, 960) = (0, -460).
  const Vec2 position = button.WorldPosition() + Vec2{0, kNoticeRise} - Screen::Size() / 2.0f;
  ReferenceHolder::UIManager->SpawnFloatingText(position, std::move(text), kNoticeFontSize);
}

void GamePlayScreen::SetDailyChallengesTimer(int duration) {
  dailyRemainingTime = duration;
  countdown = Countdown::Running;
  // A step of zero passes the check for play, so the full time shows even before play begins.
  SetDailyChallengesRemainingTime(0);
}

void GamePlayScreen::SetDailyChallengesRemainingTime(int secondsToDecrease) {
  if (secondsToDecrease != 0 && (countdown != Countdown::Running || !IsOnTheClock())) return;

  // A negative step adds time, and the saturating subtraction keeps a huge one from overflowing.
  // The result stops at 0.
  dailyRemainingTime = std::max(0, SaturatingSub(dailyRemainingTime, secondsToDecrease));
  view.topBar.view.timeText.SetText(Utils::GetTimeBasedStr(dailyRemainingTime, true, true));
  // A step of 10 from 5 seconds shows 0 but leaves the clock running; the next tick of one second
  // then ends the level.
  if (secondsToDecrease != 1 || dailyRemainingTime > 0) return;

  // Set before the release, so from here on neither ticks nor added time change the clock.
  countdown = Countdown::RunOut;
  // Lets a link that is still held be judged first. If that takes the game out of `Play`, the
  // level is not failed now.
  CurrentGame().OnFingerUp();
  EndLevelIfTimeIsOver();
}

// The release that is judged at 00:00 may stop the level for a while, so this is asked until play resumes.
void GamePlayScreen::EndLevelIfTimeIsOver() {
  if (countdown != Countdown::RunOut || !IsOnTheClock() || !Board().Grid()) return;
  // Comes before the failure is reported, so the next `Update` does not report it again.
  StopCountdown();
  CurrentGame().FailedDailyTimeFinished();
}

GamePlayScreen& Hud() {
  return *GamePlayScreen::Instance();
}

}  // namespace tandrel

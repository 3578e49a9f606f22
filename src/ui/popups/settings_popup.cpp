/*
 * Shows the settings sheet, flips its three stored switches and hands over to support, the
 * tutorial or the quit sheet. Each toggle changes the stored value first and then slides the knob
 * to match it. Hiding sets the game back to play, so the three hand-overs go through
 * HideWithoutResuming, which stops the game again and waits for the sheet to go.
 */
#include "ui/popups/settings_popup.h"

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "foundation/event_system_controller.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "foundation/settings_manager.h"
#include "foundation/vibration_manager.h"
#include "puzzle/level/game_manager.h"
#include "services/analytics/menu_events.h"
#include "services/feedback/message_popups.h"
#include "services/firebase_manager.h"
#include "ui/popups/quit_popup.h"
#include "ui/ui_enums.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

using PersistenceManager::IsNotificationEnable;

constexpr Seconds kSlideTime = 0.2s;

bool AreNotificationsOn() {
  // A stored value other than 1 counts as off.
  return IsNotificationEnable.Get() == 1;
}

ToogleStatus StatusOf(bool isOn) {
  return isOn ? ToogleStatus::on : ToogleStatus::off;
}

// The sequence is made on the knob, which is what the toggles test to ignore taps during a slide.
// On ends with the knob at 75 and the passive image clear, off with the knob at 0 and the image
// opaque.
Tween SlideSwitch(const SettingsPopup::Switch& toggle, bool isOn) {
  return MakeSequence(toggle.knob)
      .Then(Fade(toggle.passiveImage, isOn ? 0 : 1, kSlideTime))
      .With(MoveX(toggle.knob, isOn ? SettingsPopup::kKnobTravel : 0, kSlideTime, Ease::InOutSine));
}

}  // namespace

Task<> SettingsPopup::ShowPopup() {
  // The flag stays set until HidePopup has finished, so a call while the sheet is open or still
  // closing does nothing.
  if (isShowing) co_return;
  isShowing = true;

  const bool isInLevel = ReferenceHolder::UIManager->IsGameScene();
  view.supportButton.SetActive(isInLevel);
  view.homeButton.SetActive(isInLevel);
  view.supportButtonWide.SetActive(!isInLevel);
  SetSheetHeight(isInLevel ? view.levelHeight() : view.homeHeight);
  // Completed at once, so the sheet opens with its knobs already in place instead of sliding into
  // view.
  SlideSwitch(view.sound, IsSoundActive()).Complete();
  SlideSwitch(view.vibration, IsVibrationActive()).Complete();
  SlideSwitch(view.notifications, AreNotificationsOn()).Complete();

  co_await BasePopup::ShowPopup();
  ReferenceHolder::UIManager->SetActiveBannerHidePanel(false, true);
}

Task<> SettingsPopup::HidePopup() {
  // Sent once at closing, so it reports the switches as the player leaves them and not each tap.
  FirebaseManager::SendEvent(SettingsActionAnalyticsEvent{
      StatusOf(IsSoundActive()), StatusOf(IsVibrationActive()), StatusOf(AreNotificationsOn())});
  ReferenceHolder::GameManager->gameState = GameState::Play;
  co_await BasePopup::HidePopup();
  isShowing = false;
}

void SettingsPopup::SoundToggle() {
  if (IsTweening(view.sound.knob)) return;
  SettingsManager::SoundToggle();
  SlideSwitch(view.sound, IsSoundActive());
}

void SettingsPopup::VibrationToggle() {
  if (IsTweening(view.vibration.knob)) return;
  SettingsManager::VibrationToggle();
  SlideSwitch(view.vibration, IsVibrationActive());
  // Comes after the change, so the buzz is felt only when vibration has just been turned on.
  VibrationManager::Instance()->Light();
}

void SettingsPopup::NotificationToggle() {
  if (IsTweening(view.notifications.knob)) return;
  IsNotificationEnable.Set(AreNotificationsOn() ? 0 : 1);
  Log::Info("PersistenceManager.IsNotificationEnable: {}", IsNotificationEnable.Get());
  SlideSwitch(view.notifications, AreNotificationsOn());
}

// Between this sheet and what follows it, the level must not be played, won or lost.
Task<> SettingsPopup::HideWithoutResuming() {
  const InputBlock block;
  // HidePopup sets the game to play before its first wait. It is therefore started first and the
  // state overwritten next; awaiting it directly would leave the level running for as long as the
  // sheet takes to close.
  const TaskHandle hiding = StartRoutine(HidePopup());
  ReferenceHolder::GameManager->gameState = GameState::Stop;
  co_await hiding;
}

Task<> SettingsPopup::SwitchToSupport() {
  FirebaseManager::SendEvent(SupportButtonClickAnalyticsEvent{});
  co_await HideWithoutResuming();
  co_await ReferenceHolder::UIManager->ShowBandPopup<SupportMessagePopup>();
}

Task<> SettingsPopup::SwitchToTutorial() {
  co_await HideWithoutResuming();
  SceneTree::Current().Load("TutorialScene");
}

Task<> SettingsPopup::SwitchToQuit() {
  co_await HideWithoutResuming();
  co_await ReferenceHolder::UIManager->ShowPopup<QuitPopup>();
}

}  // namespace tandrel

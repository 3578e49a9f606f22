/*
 * Listens to the press and release events of the button on its own node and answers both through
 * `ScaleTo`, which tweens the separately given `button` node. Sound and haptics come with the
 * press only, and each is skipped when its manager is absent or its setting is off.
 */
#include "foundation/button_animation.h"

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "foundation/sound_manager.h"
#include "foundation/vibration_manager.h"

namespace tandrel {
namespace {

constexpr Seconds kScaleTime = 0.1s;

}  // namespace

ButtonAnimation::ButtonAnimation(Node* button, Settings settings)
    : button(button), settings(settings), initialScale(button ? button->Scale() : Vec2{1}) {}

void ButtonAnimation::Awake() {
  const Ref<Button> buttonObject = GetNode().Get<Button>();
  buttonObject->onPointerDown.Subscribe(*this, &ButtonAnimation::OnPointerDown);
  buttonObject->onPointerUp.Subscribe(*this, &ButtonAnimation::OnPointerUp);
}

// A press that the input gate blocks, or one on a button that is not interactable, never gets here.
void ButtonAnimation::OnPointerDown() {
  if (const auto sounds = SoundManager::Find(); sounds && settings.sound) {
    sounds->PlaySound(SoundType::ButtonClick);
  }
  if (const auto haptics = VibrationManager::Instance(); haptics && settings.vibrate) haptics->Light();
  ScaleTo(settings.scalePercentage, Ease::InSine);
}

void ButtonAnimation::OnPointerUp() {
  ScaleTo(1, Ease::OutSine);
}

void ButtonAnimation::ScaleTo(float factor, Ease ease) {
  if (!button) return;
  CompleteTweens(*button);
  // Both targets come from the initial scale, not the current one, so quick presses don't add up:
  // at a factor of 0.95, an initial 2 goes to 1.9 and back to 2.
  Scale(*button, initialScale * factor, kScaleTime, ease);
}

}  // namespace tandrel

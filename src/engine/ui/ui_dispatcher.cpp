/*
 * Turns each frame's input into calls on touch targets and scroll views, and keeps the state of a
 * single touch from press to release. `Press` picks the target and the scroll view around it,
 * `Move` may turn the touch into a drag, which cancels the press, and `Release` taps the target
 * only if it is still the one under the pointer. Keystrokes go out after the pointer is handled,
 * so a touch that moves the keyboard counts for the keys of the same frame. Handlers may change
 * the scene, so targets are checked again before a tap or a keystroke.
 */
#include "engine/ui/ui_dispatcher.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/touch_map.h"

namespace tandrel {
namespace {

// In pixels. A finger that strays less than this still taps.
constexpr float kDragThreshold = 24;

ScrollView* ScrollViewAround(const TouchTarget* target) {
  auto* scrollView = target ? target->GetNode().GetAbove<ScrollView>() : nullptr;
  return scrollView && scrollView->IsLive() && scrollView->IsInteractable() ? scrollView : nullptr;
}

}  // namespace

void UiDispatcher::Dispatch(const InputFrame& input) {
  if (touch.isDown) {
    input.isPointerDown ? Move(input.pointer) : Release(input.pointer);
  } else if (input.isPointerDown) {
    Press(input.pointer);
  } else if (input.wheel != 0) {
    TurnWheel(input.pointer, input.wheel);
  }

  for (const Keystroke& keystroke : input.keystrokes) {
    // Asked anew for each keystroke, because the previous one's handler may have given up the
    // keyboard or disabled the target. The frame's remaining keys are then dropped.
    if (!keyboardOwner || !CanUse(*keyboardOwner)) break;
    RunGuarded("a keystroke's handler", [&] { keyboardOwner->OnKeystroke(keystroke); });
  }
}

TouchTarget* UiDispatcher::TargetAt(Vec2 pixel) const {
  return TouchMap(!isEnabled).TargetAt(pixel);
}

std::vector<ReachableControl> UiDispatcher::ReachableControls() const {
  const TouchMap map(!isEnabled);
  std::vector<ReachableControl> controls;
  for (const TouchArea& area : map.Areas()) {
    if (!area.target->TakesTaps() || !area.target->IsInteractable()) continue;
    if (const auto pixel = map.PixelThatReaches(area)) controls.push_back({area.target, *pixel});
  }
  return controls;
}

TouchTarget* UiDispatcher::KeyboardOwner() const {
  return keyboardOwner.Get();
}

void UiDispatcher::SetKeyboardOwner(TouchTarget* target) {
  keyboardOwner = target;
}

void UiDispatcher::Press(Vec2 pixel) {
  TouchTarget* target = TargetAt(pixel);
  touch.isDown = true;
  touch.isOnSystemCanvas = target && target->IsOnSystemCanvas();
  touch.from = pixel;
  touch.scrollView = ScrollViewAround(target);
  // When `Grab` returns true, the touch is a drag from the start and presses nothing.
  touch.isDragging = touch.scrollView && touch.scrollView->Grab();
  if (keyboardOwner != target) keyboardOwner = nullptr;

  if (!target || !target->IsInteractable() || touch.isDragging) return;
  touch.pressed = target;
  RunGuarded("a press's handler", [&] { target->OnPress(); });
}

void UiDispatcher::Move(Vec2 pixel) {
  if (!touch.scrollView) return;
  if (!CanUse(*touch.scrollView)) {
    std::exchange(touch.scrollView, nullptr)->LetGo();
    return;
  }
  // Only vertical movement starts a drag: from y = 100, a finger at 123 still presses and one at
  // 124 drags.
  if (!touch.isDragging && std::abs(pixel.y - touch.from.y) < kDragThreshold) return;
  touch.isDragging = true;
  // `from` moves along, so each call passes on only the newest step; the first one includes the
  // whole distance strayed so far.
  touch.scrollView->Drag(pixel - std::exchange(touch.from, pixel));
  CancelPress();
}

void UiDispatcher::Release(Vec2 pixel) {
  // The last bit of movement goes in before the scroll view is let go, and may itself start a drag
  // that cancels the tap.
  if (pixel != touch.from) Move(pixel);
  if (touch.scrollView) touch.scrollView->LetGo();
  // Taken before `CancelPress`, which empties `touch.pressed`.
  const Ref<TouchTarget> tapped = touch.pressed && touch.pressed == TargetAt(pixel) ? touch.pressed : nullptr;
  CancelPress();
  touch = {};
  if (tapped && CanUse(*tapped)) RunGuarded("a click's handler", [&] { tapped->OnTap(pixel); });
}

void UiDispatcher::CancelPress() {
  // Emptied before the handler runs, so that a handler that calls `CancelPress` again does not get
  // a second release.
  const Ref<TouchTarget> pressed = std::exchange(touch.pressed, nullptr);
  if (pressed) RunGuarded("a release's handler", [&] { pressed->OnRelease(); });
}

void UiDispatcher::TurnWheel(Vec2 pixel, float notches) {
  if (ScrollView* scrollView = ScrollViewAround(TargetAt(pixel))) scrollView->TurnWheel(notches);
}

bool UiDispatcher::CanUse(const TouchTarget& target) const {
  return target.IsLive() && target.IsInteractable() && (isEnabled || target.IsOnSystemCanvas());
}

}  // namespace tandrel

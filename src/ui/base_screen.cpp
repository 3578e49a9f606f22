/*
 * Fades a screen in and out; touches are accepted from the start of a show until the start of a
 * hide, not its end.
 */
#include "ui/base_screen.h"

#include "engine/tween/tweens.h"

namespace tandrel {
namespace {

constexpr Seconds kFadeTime = 0.3s;

}  // namespace

Task<> BaseScreen::ShowScreen() {
  isActive = true;
  canvasGroup.SetTakesTouches(true);
  co_await Fade(canvasGroup, 1, kFadeTime);
}

Task<> BaseScreen::HideScreen() {
  canvasGroup.SetTakesTouches(false);
  co_await Fade(canvasGroup, 0, kFadeTime).OnComplete([this] { isActive = false; });
}

}  // namespace tandrel

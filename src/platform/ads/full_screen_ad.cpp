/*
 * Runs a full-screen ad from fade-in to removal. `Start` launches the tweens and the countdown,
 * which raises `watched` if it runs out; a click on the close button ends it early, fades the ad
 * out, raises `closed` and destroys the node.
 */
#include "platform/ads/full_screen_ad.h"

#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/ui/shapes.h"
#include "engine/ui/text.h"

namespace tandrel {
namespace {

constexpr Seconds kFadeTime = 0.2s;
constexpr Seconds kPopTime = 0.4s;
constexpr Seconds kPopInterval = 0.1s;
constexpr double kRayDegreesPerSecond = -12;

}  // namespace

void FullScreenAd::Start() {
  Fade(view.group, 1, kFadeTime).From(0);
  Rotate(view.rays, static_cast<float>(kRayDegreesPerSecond * duration.count()), duration, Ease::OutSine);
  Seconds delay = 0s;
  for (Node* piece : view.pieces) {
    // The delay grows before it is used, so the pieces start at 0.1 s, 0.2 s, 0.3 s.
    Scale(*piece, 1, kPopTime, Ease::OutBack).From(0).Delayed(delay += kPopInterval);
  }
  countdown = Spawn(CountDown());
}

void FullScreenAd::OnClickCloseButton() {
  view.group.interactable = false;
  // Stopped before the fade, or a countdown with under 0.2 s left could still raise `watched`.
  countdown.Stop();
  Spawn(Close());
}

Task<> FullScreenAd::CountDown() {
  for (Seconds left = duration; left > 0s; left -= Time::Delta()) {
    view.ring.SetValue(static_cast<float>(left / duration));
    view.secondsLeft.SetText(std::to_string(static_cast<int>(std::ceil(left.count()))));
    co_await NextFrame();
  }
  view.counting.SetActive(false);
  view.finished.SetActive(true);
  watched();
}

Task<> FullScreenAd::Close() {
  KillTweens(view.group);
  co_await Fade(view.group, 0, kFadeTime);
  closed();
  GetNode().Destroy();
}

}  // namespace tandrel

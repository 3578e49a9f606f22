/*
 * Pops the how-to's steps in one after another and fades the popup out when it is hidden. Both
 * methods use one tween id: showing waits until no tween has it, and hiding completes those still
 * running.
 */
#include "liveops/star_hunt/star_hunt_info_popup.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "foundation/device_service.h"
#include "foundation/event_system_controller.h"
#include "foundation/persistence_manager.h"
#include "foundation/sound_manager.h"

namespace tandrel {
namespace {

constexpr char kStepTweenId[] = "StarHuntInfo";
constexpr Seconds kFirstStepDelay = 0.1s;
constexpr Seconds kStepInterval = 0.25s;

}  // namespace

Task<> StarHuntInfoPopup::ShowPopup() {
  const InputBlock block;
  // Stored before the first wait, so leaving halfway also counts as seen.
  PersistenceManager::StarHuntInfoPopupSeen.Set(1);
  if (DeviceService::IsLongDevice()) {
    view.arrowTop.SetAnchoredY(500);
    view.arrowBottom.SetAnchoredY(-400);
  }
  StartRoutine(BasePopup::ShowPopup());

  Seconds delay = 0s;
  for (const Ref<Node>& step : view.steps) {
    // The floor applies to the first step only: the steps start after 0.1 s, 0.25 s, 0.5 s and so
    // on.
    Scale(*step, 1, 0.5s, Easing::Back(Ease::OutBack, 1.25f))
        .From(0)
        .Delayed(std::max(delay, kFirstStepDelay))
        .WithId(kStepTweenId);
    delay += kStepInterval;
  }
  co_await WaitUntil([] { return !IsTweening(kStepTweenId); });
}

Task<> StarHuntInfoPopup::HidePopup() {
  CompleteTweens(kStepTweenId);
  ReleaseTouches();
  PlaySound(SoundType::Whoosh);
  co_await Fade(canvasGroup, 0, 0.2s);
}

}  // namespace tandrel

/*
 * Shows the earned stars as one big star, then sends a burst of small ones to the badge. The big
 * star is created for each play and destroyed before the burst starts. Each arrival punches the
 * badge, with a sound and a vibration, and the task ends once the burst is gone.
 */
#include "liveops/star_hunt/star_flight.h"

#include <algorithm>

#include "engine/effects/particle_effect.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/extensions.h"
#include "foundation/reference_holder.h"
#include "foundation/sound_manager.h"
#include "foundation/vibration_manager.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

constexpr int kMostFlyingStars = 12;
constexpr float kLaunchesPerSecond = 100;

Node& PriorityCanvas() {
  return ReferenceHolder::UIManager->PriorityCanvasRect();
}

}  // namespace

Task<> StarFlight::PlayStarEarnedAnimation(int starCount) {
  const BigStar star = view.star(PriorityCanvas());
  star.count.SetText(std::to_string(starCount));
  view.starBG.GetNode().SetActive(true);
  // Not awaited, so the background fades in while the star grows.
  Fade(view.starBG, 1, 0.15s, Ease::Flash);
  PlaySound(SoundType::RewardReveal);
  co_await Scale(star.node, 1.3f, 0.18s, Ease::InSine).From(0);

  star.shine.SetActive(true);
  co_await Scale(star.node, 1, 0.06s, Ease::OutSine);
  co_await Delay(0.4s);

  star.node.Destroy();
  // Not awaited either: the background lingers for 0.4 s and fades during the flight.
  Fade(view.starBG, 0, 0.08s, Ease::OutSine).Delayed(0.4s).OnComplete([this] {
    view.starBG.GetNode().SetActive(false);
  });
  co_await PlayStarFlyParticle(starCount);
}

Task<> StarFlight::PlayStarFlyParticle(int starCount) {
  const Ref<ParticleEffect> stars = view.starParticlePrefab(PriorityCanvas());
  stars->settings.rate = kLaunchesPerSecond;
  // Half the stars fly, between 1 and 12: 9 stars give 4, launched over 0.04 s, while 40 give 12.
  stars->settings.duration = Seconds(std::clamp(starCount / 2, 1, kMostFlyingStars)) / kLaunchesPerSecond;
  stars->attractor = view.starHuntBadge;
  stars->onParticleFinished.Subscribe(*this, &StarFlight::OnStarArrived);
  stars->onLastParticleFinished.Subscribe(*stars, [stars] { stars->GetNode().Destroy(); });
  stars->Play();
  // The burst destroys its own node after the last particle, which empties this reference and ends
  // the wait.
  co_await WaitUntil([&] { return !stars; });
}

void StarFlight::OnStarArrived() {
  view.starClaimAnimation.Play();
  Extensions::DoPunch(view.starHuntBadge);
  PlaySound(SoundType::StarCollect);
  VibrationManager::Instance()->Medium();
}

}  // namespace tandrel

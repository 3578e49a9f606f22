/*
 * Plays the show for a reward: coins stream into a counter, then booster badges rise and fade in a
 * level or fly into the play button elsewhere. `ClaimBundleAnimation` runs the two parts in turn,
 * and `StreamCoins` takes its counter from `UIManager` or has one made. The counter is first set
 * back by the reward and then counts up again. Badges and the coin stream destroy their own nodes
 * in completion callbacks.
 */
#include "ui/rewards/ui_animation_manager.h"

#include <vector>

#include "engine/core/saturating.h"
#include "engine/effects/particle_effect.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/event_system_controller.h"
#include "foundation/extensions.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "foundation/sound_manager.h"
#include "ui/home/home_screen_controller.h"
#include "ui/rewards/coin_area_controller.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

constexpr float kLeft = -1;
constexpr float kRight = 1;
constexpr RisePath kHintRise{{-75, 100}, {-150, 300}, {1.75f, 1.35f}, {1.4f, 1.6f}};
constexpr RisePath kShuffleRise{{75, 100}, {150, 300}, {1.375f, 1.175f}, {1.2f, 1.3f}};
// The steps in `RiseAndFade` add up to 0.25 + 0.075 + 0.15 + 0.6 + 1.25 = 2.325 s, so this wait
// ends 75 ms before the badge is destroyed. Change them together.
constexpr Seconds kRiseTime = 2250ms;
constexpr Seconds kSquashTime = 0.075s;
constexpr Seconds kBadgeHold = 0.6s;
constexpr Seconds kRightBadgeDelay = 0.3s;

// Coins that land while the counter is still moving are made up for when the stream ends.
void LandCoin(CoinAreaController& counter, int coins) {
  if (IsTweening(counter.GetNode())) return;
  Extensions::DoPunchScale(counter.GetNode()).OnComplete([&counter, coins] {
    counter.CountLandedCoins(coins);
  });
}

void RaiseBadge(const RewardBadge& badge, int count, RisePath path, bool sinkWithSquash) {
  badge.count.SetText(std::to_string(count));
  PlaySound(SoundType::RewardReveal);
  // `path` is a copy, so setting the flag leaves the shared constants alone.
  path.sinksWithSquash = sinkWithSquash;
  UIAnimationManager::RiseAndFade(badge.node, badge.group, path);
}

}  // namespace

Task<> UIAnimationManager::ClaimBundleAnimation(int addedCoin, int booster1Count, int booster2Count,
                                                int doubler) {
  if (addedCoin == 0 && booster1Count == 0 && booster2Count == 0 && doubler == 0) co_return;
  // Lives as long as the coroutine, so input stays blocked across the waits below and is freed
  // when the task ends.
  const InputBlock block;
  UIManager& ui = *ReferenceHolder::UIManager;

  if (addedCoin != 0) {
    ui.SpawnCoinFloatingText({0, 0}, addedCoin);
    co_await StreamCoins(addedCoin, ui.PriorityCanvasRect());
  }

  const Boosters boosters{booster1Count, booster2Count, doubler};
  if (ui.IsGameScene()) {
    co_await RaiseBadges(boosters, ui.PriorityCanvasRect());
  } else {
    co_await FlyBadgesToPlayButton(boosters, kBadgeHold);
  }
}

float UIAnimationManager::CoinStreamRate(int addedCoin) {
  if (addedCoin < 12'500) return 15;
  return addedCoin < 40'000 ? 20 : 25;
}

Task<> UIAnimationManager::StreamCoins(int addedCoin, Ref<Node> canvas) {
  UIManager& ui = *ReferenceHolder::UIManager;
  // Must be read before `CreateCoinArea`, which fills `ui.coinArea` and would make the new counter
  // look like a permanent one.
  const bool isTemporary = !ui.coinArea;
  const Ref<CoinAreaController> counter = isTemporary ? ui.CreateCoinArea() : *ui.coinArea;
  // Its start hook would overwrite the count.
  if (isTemporary) co_await WaitUntil([&] { return !counter || counter->IsInitialized(); });

  ParticleEffect& stream = CreateCoinParticle(*canvas);
  stream.settings.rate = CoinStreamRate(addedCoin);
  // Rounds down: 1000 coins at 15 particles a second over, say, 2 s give 1000 / 30 = 33 for a
  // particle, and fewer coins than particles give 0. `SetCoinText` at the end supplies the rest.
  const auto countPerCoinParticle =
      static_cast<int>(addedCoin / (stream.settings.rate * stream.settings.duration.count()));
  PlaySound(SoundType::CoinReveal);
  // Goes back to the total before the reward: 1500 stored with 500 added starts at 1000.
  counter->ShowCoins(SaturatingSub(PersistenceManager::Coin.Get(), addedCoin));

  stream.attractor = counter->GetCoinImage();
  stream.onParticleFinished.Subscribe(
      *counter, [counter, countPerCoinParticle] { LandCoin(*counter, countPerCoinParticle); });
  // Destroying the node empties `flying`, which is what ends the wait below.
  stream.onLastParticleFinished.Subscribe(stream, [&stream] { stream.GetNode().Destroy(); });
  stream.Play();
  const Ref<ParticleEffect> flying = stream;
  co_await WaitUntil([&] { return !flying; });

  if (!counter) co_return;
  counter->GetAddedCoinAnimation().Stop();
  counter->SetCoinText();
  if (isTemporary) co_await ui.HideCoinArea();
}

Task<> UIAnimationManager::RaiseBadges(Boosters boosters, Ref<Node> canvas, bool sinkWithSquash) {
  if (boosters.hints != 0) {
    RaiseBadge(view.hintIconPrefab(*canvas), boosters.hints, kHintRise, sinkWithSquash);
  }
  if (boosters.shuffles != 0) {
    RaiseBadge(view.shuffleIconPrefab(*canvas), boosters.shuffles, kShuffleRise, sinkWithSquash);
  }
  // Both badges start together, so one wait covers them.
  if (boosters.hints != 0 || boosters.shuffles != 0) co_await Delay(kRiseTime);
}

void UIAnimationManager::RiseAndFade(Node& node, CanvasGroup& group, const RisePath& path) {
  node.SetAnchoredPosition(path.start);
  node.SetScale(path.restScale);
  group.SetAlpha(0);

  const Tween rise = MakeSequence(node)
                         .Then(Move(node, path.peak, 0.25s))
                         .With(Fade(group, 1, 0.25s))
                         .With(Scale(node, path.stretch, 0.25s))
                         .Then(Scale(node, path.squash, kSquashTime));
  const Tween settle = Scale(node, path.restScale, 0.15s);
  const Tween sink = MoveY(node, path.peak.y - 25, 0.15s);
  // Either way the badge takes 0.225 s from peak to rest. With the flag the sink starts with the
  // squash and the scale settles 0.075 s later; without it both wait for the squash to end. A peak
  // at 300 sinks to 275 and then drifts up to 350.
  if (path.sinksWithSquash) {
    rise.With(settle.Delayed(kSquashTime)).With(sink);
  } else {
    rise.Then(settle).With(sink);
  }
  rise.Wait(0.6s).Then(Fade(group, 0, 1.25s)).With(MoveY(node, path.peak.y + 50, 1.25s)).OnComplete([&node] {
    node.Destroy();
  });
}

Task<> UIAnimationManager::FlyBadgesToPlayButton(Boosters boosters, Seconds hold) {
  std::vector<Tween> flights;
  if (boosters.hints != 0) {
    flights.push_back(FlyBadge(view.hintIconPrefab, std::to_string(boosters.hints), kLeft, hold));
  }
  if (boosters.shuffles != 0) {
    flights.push_back(FlyBadge(view.shuffleIconPrefab, std::to_string(boosters.shuffles), kRight, hold));
  }
  if (boosters.doublerMinutes != 0) {
    flights.push_back(
        FlyBadge(view.doublerIconPrefab, std::to_string(boosters.doublerMinutes) + "m", kRight, hold));
  }
  // The flights are already running, so awaiting them in turn takes as long as the longest, not
  // their sum.
  for (const Tween& flight : flights) co_await flight;
}

Tween UIAnimationManager::FlyBadge(const BadgePrefab& prefab, std::string count, float side, Seconds hold) {
  const RewardBadge badge = prefab(ReferenceHolder::UIManager->CanvasRect());
  Node& icon = badge.node;
  badge.count.SetText(std::move(count));
  icon.SetAnchoredPosition({75 * side, 100});
  icon.SetScale(0);
  ParticleEffect& burst = view.boosterParticle(icon);
  burst.GetNode().SetAsFirstSibling();
  Node& playButton = HomeScreenController::Instance()->GetPlayButton();

  // The button's position is read while the sequence is built, so a button that moves later is not
  // followed. With a hold of 0.6 s a left badge arrives after 0.4 + 0.6 + 0.5 = 1.5 s, a right one
  // 0.3 s later.
  return Sequence()
      .Wait(side == kRight ? kRightBadgeDelay : 0s)
      .Call([] { PlaySound(SoundType::RewardReveal); })
      .Then(Scale(icon, 1.25f, 0.15s, Ease::InSine))
      .Then(Scale(icon, 0.85f, 0.15s, Ease::OutSine).OnComplete([&burst] { burst.Play(); }))
      .Then(Scale(icon, 1, 0.1s, Ease::OutSine))
      .Wait(hold)
      .Then(Move(icon, {150 * side, 250}, 0.25s, Ease::InSine))
      .With(Scale(icon, 1.25f, 0.25s, Ease::InSine))
      .Then(MoveWorld(icon, playButton.WorldPosition(), 0.25s, Ease::InSine))
      .With(Scale(icon, 1, 0.25s, Ease::OutSine))
      .Call([this, &icon, &playButton] {
        icon.Destroy();
        PlaySound(SoundType::RewardHit);
        // Lets the punch start from full size even if an earlier one left the button at another
        // scale.
        playButton.SetScale(1);
        view.playButtonParticle.Play();
      })
      .Then(PunchScale(playButton, {0.2f, -0.1f}, 0.2s, 1, 2, Ease::OutCubic));
}

}  // namespace tandrel

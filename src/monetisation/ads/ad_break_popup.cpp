/*
 * Shows the ad break's popup and pays out its coins when it is hidden. ShowBandPopup and HidePopup
 * work as a pair: one takes the hold and the other releases it, and both use CountOtherPopups to
 * decide whether the shared overlay is theirs to switch. The coins are stored at once, and
 * PlayCoinAnimation then runs on its own and shows a grant that has already been made.
 */
#include "monetisation/ads/ad_break_popup.h"

#include "engine/core/saturating.h"
#include "engine/effects/particle_effect.h"
#include "engine/tween/tweens.h"
#include "foundation/event_system_controller.h"
#include "foundation/extensions.h"
#include "foundation/game_constants.h"
#include "foundation/persistence_manager.h"
#include "foundation/sound_manager.h"
#include "puzzle/level/game_manager.h"
#include "ui/rewards/coin_area_controller.h"
#include "ui/rewards/ui_animation_manager.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

constexpr int kFlyingCoins = 4;
constexpr Seconds kCoinInterval = 0.1s;

// Each of the few coins is seen to land.
void LandCoin(CoinAreaController& counter, int coins) {
  Extensions::DoPunchScale(counter.GetNode());
  counter.CountLandedCoins(coins);
}

}  // namespace

Task<> AdBreakPopup::ShowBandPopup() {
  // The finger left with the focus, and a stopped level would not notice.
  if (CurrentGame().gameState == GameState::Play && !CurrentGame().CurrentSelectedTiles().empty())
    CurrentGame().OnFingerUp();
  hold.emplace();

  // The shared overlay lies under the popups, and belongs to the one that is open.
  const bool isOverPopup = CountOtherPopups() > 0;
  background.SetActive(isOverPopup);
  canvasGroup.SetTakesTouches(true);
  if (!isOverPopup) {
    KillTweens(Ui().BannerHidePanel());
    Ui().SetActiveBannerHidePanel(true, true);
  }
  DropIn();
  co_await NextFrame();
  co_await Fade(canvasGroup, 1, 0.3s);
}

Task<> AdBreakPopup::HidePopup() {
  hold.reset();
  canvasGroup.SetTakesTouches(false);
  if (CountOtherPopups() == 0) Ui().SetActiveBannerHidePanel(false, true);

  // Stored before anything is shown, so quitting during the animation doesn't lose the gift.
  PersistenceManager::Coin.Add(GameConstants::AdBreakGiftCoinAmount);
  // Not awaited, so the popup fades out while the coins fly.
  Spawn(PlayCoinAnimation(GameConstants::AdBreakGiftCoinAmount));
  co_await NextFrame();
  co_await Fade(canvasGroup, 0, 0.2s);
}

int AdBreakPopup::CountOtherPopups() const {
  // Takes this popup out of the count only while it blocks raycasts. That lets the same call serve
  // before it is shown and while it is being hidden.
  return Ui().CountOpenPopups() - (canvasGroup.blocksRaycasts ? 1 : 0);
}

Task<> AdBreakPopup::PlayCoinAnimation(int coinAmount) {
  const InputBlock block;
  const Ref<CoinAreaController> counter = Ui().coinArea ? *Ui().coinArea : Ui().CreateCoinArea();
  // The counter can go away during a wait. The wait must end then too, and the reference is tested
  // again before each later use.
  co_await WaitUntil([&] { return !counter || counter->IsInitialized(); });
  if (!counter) co_return;
  // The gift is already in the stored count, so it is taken off again: with 150 stored and a gift
  // of 50, the counter starts from 100 and rises as the coins land.
  counter->ShowCoins(SaturatingSub(PersistenceManager::Coin.Get(), coinAmount));

  ParticleEffect& coins = UIAnimationManager::Instance()->CreateCoinParticle(Ui().PriorityCanvasRect());
  coins.GetNode().SetWorldPosition(popup.WorldPosition());
  // One coin for each Play, so the loop below sends them off singly, 0.1 s apart.
  coins.settings.burst = 1;
  coins.settings.duration = kCoinInterval;
  coins.attractor = counter->GetCoinImage();
  // The share is a whole number: a gift of 50 counts 12 for each of the 4 coins, 48 in all.
  // Setting the text at the end makes up the difference.
  coins.onParticleFinished.Subscribe(
      *counter, [counter, coinAmount] { LandCoin(*counter, coinAmount / kFlyingCoins); });
  Ui().SpawnCoinFloatingText({0, 0}, coinAmount);
  for (int i = 0; i < kFlyingCoins; ++i) {
    coins.Play();
    PlaySound(SoundType::CoinReveal);
    co_await Delay(kCoinInterval);
  }
  // The effect may be destroyed only when no coin is left in the air, since each landing is
  // counted through its callback.
  co_await WaitUntil([&] { return coins.ParticleCount() == 0; });

  coins.GetNode().Destroy();
  if (counter) {
    // Stopped first, or the running count could write over the final text.
    counter->GetAddedCoinAnimation().Stop();
    // A grant that came meanwhile has put the count out.
    counter->SetCoinText();
  }
  co_await Ui().HideCoinArea();
}

}  // namespace tandrel

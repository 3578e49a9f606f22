/*
 * Keeps the text of a coin counter in step with the stored total while the component is enabled,
 * and lets a coin stream set a lower number and count it up. The text changes through `ShowCoins`,
 * which also remembers the number as the base for the next landing.
 */
#include "ui/rewards/coin_area_controller.h"

#include <algorithm>

#include "engine/core/saturating.h"
#include "engine/effects/particle_effect.h"
#include "engine/ui/text.h"
#include "foundation/device_service.h"
#include "foundation/persistence_manager.h"
#include "foundation/sound_manager.h"

namespace tandrel {
namespace {

constexpr float kShortScreenLift = 100;

}  // namespace

void CoinAreaController::SetCoinText() {
  ShowCoins(PersistenceManager::Coin.Get());
}

void CoinAreaController::ShowCoins(int coins) {
  shownCoins = coins;
  view.coinText.SetText(std::to_string(coins));
}

void CoinAreaController::CountLandedCoins(int coins) {
  PlaySound(SoundType::CoinImpact);
  if (!view.addedCoinParticle.IsPlaying()) view.addedCoinParticle.Play();
  // With 90 shown, 100 stored and 15 landing, min(15, 10) adds 10, so the counter stops at 100.
  ShowCoins(
      SaturatingAdd(shownCoins, std::min(coins, SaturatingSub(PersistenceManager::Coin.Get(), shownCoins))));
}

void CoinAreaController::OnEnable() {
  PersistenceManager::OnCoinUpdated.Subscribe(*this, &CoinAreaController::SetCoinText);
  SetCoinText();
}

void CoinAreaController::Start() {
  if (!isShopButton && !DeviceService::IsLongDevice()) {
    GetNode().SetAnchoredY(GetNode().AnchoredPosition().y + kShortScreenLift);
  }
  SetCoinText();
  isInitialized = true;
}

void CoinAreaController::OnDisable() {
  PersistenceManager::OnCoinUpdated.Unsubscribe(*this);
}

}  // namespace tandrel

/*
 * Runs the shop rows that give coins away, one free and one paid for with ads. Each tick and each
 * click first refills the day's claims if due, then redraws the row from the stored count. A click
 * leads to `Claim` only if a claim is left. The free row pays at once, the other when the ad's
 * reward event arrives.
 */
#include "monetisation/shop/gift_shop_element.h"

#include "engine/ui/text.h"
#include "foundation/persistence_manager.h"
#include "foundation/time_manager.h"
#include "foundation/utils.h"
#include "monetisation/ads/ads_manager.h"
#include "monetisation/shop/daily_gifts.h"
#include "monetisation/shop/shop_manager.h"

namespace tandrel {

void GiftShopElement::OnEnable() {
  TimeManager::Instance()->RegisterListener({*this, &GiftShopElement::UpdateTimer});
  SetTimerAndClaimButton();
}

void GiftShopElement::OnDisable() {
  // The time manager may already be gone when the row is disabled, so it is looked up and checked.
  if (const auto time = TimeManager::Find()) time->RemoveListener({*this, &GiftShopElement::UpdateTimer});
}

void GiftShopElement::OnButtonClick() {
  // Midnight may have passed since the last tick, and the claim belongs to the new day.
  SetTimerAndClaimButton();
  if (giftRight.Get() > 0) Claim();
}

void GiftShopElement::GiveReward() {
  giftRight.Add(-1);
  PersistenceManager::Coin.Add(view.coinAmount);
  ShopManager::Instance()->UpdateCoinText();
}

void GiftShopElement::SetTimerAndClaimButton() {
  // The refill must come before the count is read, or the row would show yesterday's claims.
  DailyGifts::RefillIfDue(TimeManager::Instance()->IsDayChangedSinceLastSession());
  const int claimsLeft = giftRight.Get();
  view.claimButton.SetActive(claimsLeft > 0);
  view.nextIn.SetActive(claimsLeft <= 0);
  view.timerText.SetText(Utils::GetTimeBasedStr(DailyGifts::CalculateCountDownTime(), true));
  SetRewardedRightText(claimsLeft);
}

FreeShopElement::FreeShopElement(View view) : GiftShopElement(view, PersistenceManager::DailyGiftRight) {}

void FreeShopElement::Claim() {
  GiveReward();
  // The free right is 1 a day, so the claim that takes it to 0 puts today on the list.
  if (PersistenceManager::DailyGiftRight.Get() == 0) DailyGifts::SetGiftClaimed();
  SetTimerAndClaimButton();
}

RewardedShopElement::RewardedShopElement(View view, Text& rewardedRightText)
    : GiftShopElement(view, PersistenceManager::DailyRewardedRight), rewardedRightText(rewardedRightText) {}

void RewardedShopElement::OnEnable() {
  GiftShopElement::OnEnable();
  AdsManager::CoinRewardedWatched.Subscribe(*this, [this] { GiveRewardedGift(); });
}

void RewardedShopElement::OnDisable() {
  GiftShopElement::OnDisable();
  AdsManager::CoinRewardedWatched.Unsubscribe(*this);
}

// Only asks for the ad. The claim is taken with the reward, so an ad that is missing or fails
// costs none.
void RewardedShopElement::Claim() {
  AdsManager::Instance()->RequestRewarded(RewardedTrigger::coin_requested);
}

// Redraws after paying, so a count of 10 shows as 9 without waiting for the next tick.
void RewardedShopElement::GiveRewardedGift() {
  GiveReward();
  SetTimerAndClaimButton();
}

void RewardedShopElement::SetRewardedRightText(int claimsLeft) {
  rewardedRightText.SetText(std::to_string(claimsLeft));
}

}  // namespace tandrel

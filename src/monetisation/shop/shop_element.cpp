/*
 * Brings a shop row up to date each time it is enabled: its price, whether an owned one-time
 * product still shows, which bundle layout fits, and the welcome bundle's countdown. Each OnEnable
 * calls its base first, so the checks build up from the plain row to the timed bundle. The end of
 * the timed offer is stored as ticks, and the time left is worked out anew from that end and the
 * clock, so it also runs down while the game is closed.
 */
#include "monetisation/shop/shop_element.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "foundation/persistence_manager.h"
#include "foundation/utils.h"
#include "monetisation/store/in_app_manager.h"
#include "platform/platform.h"

namespace tandrel {
namespace {

constexpr int kOfferDays = 3;

DateTime GetOfferEndDateFromSave() {
  // Text that isn't a number is logged and read as zero ticks, so the offer counts as long over.
  const auto ticks = ParseNumber<std::int64_t>(PersistenceManager::WelcomeBundleTime.Get());
  if (!ticks) Log::Error("Failed to parse ticks from save.");
  return DateTime::FromTicks(ticks.value_or(0));
}

std::int64_t CalculateCountdownTime() {
  return WholeSeconds(GetOfferEndDateFromSave() - DateTime::Now());
}

std::string CountdownText(std::int64_t seconds) {
  // The clamp comes before the cast: a negative rest shows as zero, and one beyond the range of
  // int can't wrap round.
  return Utils::GetTimeBasedStr(static_cast<int>(std::clamp<std::int64_t>(seconds, 0, INT32_MAX)), true);
}

}  // namespace

void ShopElement::OnEnable() {
  const InAppManager& store = *InAppManager::Instance();
  if (!store.GetInAppProduct(offer.productKey)) {
    Log::Info("Invalid Product ID: {}", offer.productKey);
    // This leaves only the base's part. The OnEnable of a derived row still goes on with its own
    // checks.
    return;
  }
  CheckOneTimeOffer();
  offer.priceText.SetText(store.GetPrice(offer.productKey));
}

void ShopElement::CheckOneTimeOffer() {
  if (offer.isOneTimeProduct && Settings().GetInt(offer.productKey) == 1) GetNode().SetActive(false);
}

void ShopElement::OnButtonBuyClick() {
  InAppManager::Instance()->BuyInAppProduct(offer.productKey, "shop");
}

void BundleShopElement::OnEnable() {
  ShopElement::OnEnable();
  CheckNoAdsStatus();
}

void BundleShopElement::CheckNoAdsStatus() {
  const bool ownsNoAds = PersistenceManager::IsNoAdsPurchased.Get() != 0;
  contents.bundleContentLayout.SetActive(!ownsNoAds);
  contents.bundleContentWithoutNoAdsLayout.SetActive(ownsNoAds);
}

void TimedBundleShopElement::OnEnable() {
  BundleShopElement::OnEnable();
  CheckTimeLimitedOffer();
}

void TimedBundleShopElement::CheckTimeLimitedOffer() {
  const StoredText& end = PersistenceManager::WelcomeBundleTime;
  // Written only while the key is missing, so opening the shop again never extends the offer.
  if (!Settings().HasKey(end.key)) end.Set(std::to_string(DateTime::Now().AddDays(kOfferDays).Ticks()));

  const std::int64_t secondsLeft = CalculateCountdownTime();
  // Less one, or the first frame alone would show three full days.
  timer.timeText.SetText(CountdownText(secondsLeft - 1));
  if (secondsLeft > 0) return;
  // ShopManager reads this flag to leave the welcome bundle out of the first page.
  PersistenceManager::IsWelcomeBundleDeActive.Set(1);
  GetNode().SetActive(false);
}

// An offer that ends before the player's eyes keeps its row until the shop is closed.
void TimedBundleShopElement::UpdateTimer() {
  // Hiding the box below also stops the timer: later frames return here, and the flag isn't
  // written again.
  if (!timer.timeBox.IsActive()) return;
  const std::int64_t secondsLeft = CalculateCountdownTime();
  timer.timeText.SetText(CountdownText(secondsLeft));
  // Zero still counts as running here, so the text can reach zero before the box goes.
  // CheckTimeLimitedOffer ends the offer at zero already.
  if (secondsLeft >= 0) return;
  PersistenceManager::IsWelcomeBundleDeActive.Set(1);
  timer.timeBox.SetActive(false);
}

}  // namespace tandrel

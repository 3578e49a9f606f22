/*
 * Serves the game's own promotions through the ad interface. `Load` only marks a slot as ready;
 * `Show` spends that mark, builds the ad and turns its `watched` and `closed` into ad events. Each
 * event goes through `Announce`, which raises it a frame later. The banner has a routine of its
 * own that changes the promotion after 30 s, or later if a full-screen ad is up.
 */
#include "platform/ads/house_ads.h"

#include <algorithm>

#include "engine/core/enum_name.h"
#include "engine/core/strings.h"
#include "engine/task/scheduler.h"
#include "platform/ads/full_screen_ad.h"

namespace tandrel {
namespace {

constexpr const char* kNetworkName = "house";

}  // namespace

HouseAds::HouseAds(const AdAccount& account, Looks looks) : looks(std::move(looks)) {
  const auto addSlot = [this](AdUnit unit, const std::string& format, const std::string& id) {
    // With an empty id, the app-open slot becomes "house_app_open".
    slots[unit] = {.format = format, .unitId = id.empty() ? "house_" + ToLower(format) : id};
  };
  addSlot(AdUnit::Rewarded, "REWARDED", account.rewardedUnitId);
  addSlot(AdUnit::Interstitial, "INTERSTITIAL", account.interstitialUnitId);
  addSlot(AdUnit::AppOpen, "APP_OPEN", account.appOpenUnitId);
  addSlot(AdUnit::Banner, "BANNER", account.bannerUnitId);
}

std::string HouseAds::RevenueSource() const {
  return kNetworkName;
}

void HouseAds::Load(AdUnit unit) {
  slots.at(unit).isLoaded = true;
  Announce(loaded, unit);
}

void HouseAds::Show(AdUnit unit) {
  // A refusal leaves the slot as it was, so an ad that was loaded stays ready for another try.
  if (!IsReady(unit) || IsScreenTaken()) {
    Announce(displayFailed, unit);
    return;
  }
  Slot& slot = BeginImpression(unit);
  FullScreenAd& ad = looks.makeFullScreenAd(unit, slot.promotion);
  slot.shown = ad.GetNode();
  slot.isLoaded = false;
  // The reward comes when the countdown ends, ahead of `hidden`. An ad closed early gives `hidden`
  // alone.
  if (unit == AdUnit::Rewarded) ad.watched.Subscribe(*this, [this, unit] { Announce(rewardReceived, unit); });
  ad.closed.Subscribe(*this, [this, unit] { Announce(hidden, unit); });
  Announce(displayed, unit);
  Announce(revenuePaid, unit);
}

void HouseAds::ShowBanner() {
  if (bannerRotation.IsDone()) bannerRotation = Spawn(*this, RotateBanner());
}

void HouseAds::HideBanner() {
  // Stopped first, or the rotation would put up another banner after its delay.
  bannerRotation.Stop();
  if (const Ref<Node> banner = slots.at(AdUnit::Banner).shown) banner->Destroy();
}

void HouseAds::ShowMediationDebugger() {
  looks.showDebugger([this] { return Report(); });
}

void HouseAds::Announce(const AdEvent& event, AdUnit unit) {
  Spawn(*this, RaiseNextFrame(&event, unit));
}

Task<> HouseAds::RaiseNextFrame(const AdEvent* event, AdUnit unit) {
  co_await NextFrame();
  // Read after the wait, so the event names the promotion the slot holds by then. For `loaded`
  // that is still the ad shown before.
  const Slot& slot = slots.at(unit);
  (*event)(unit, {.adUnitId = slot.unitId,
                  .adFormat = slot.format,
                  .networkName = kNetworkName,
                  .placement = {},
                  .creativeIdentifier = NameOf(slot.promotion)});
}

Task<> HouseAds::RotateBanner() {
  while (true) {
    // Nothing clears the banner's ready mark, so after the first `Load` only a full-screen ad can
    // hold the rotation up here.
    co_await WaitUntil([this] { return IsReady(AdUnit::Banner) && !IsScreenTaken(); });
    Slot& slot = BeginImpression(AdUnit::Banner);
    if (slot.shown) slot.shown->Destroy();
    slot.shown = looks.makeBanner(slot.promotion);
    Announce(revenuePaid, AdUnit::Banner);
    co_await Delay(kBannerRefreshTime);
  }
}

// The full-screen units share one round of the promotions, so that no two ads in a row are the same.
HouseAds::Slot& HouseAds::BeginImpression(AdUnit unit) {
  Slot& slot = slots.at(unit);
  // An interstitial and then a rewarded ad take turns 0 and 1, DailyChallenge and StarHunt; turn 5
  // wraps to DailyChallenge.
  const int turn = unit == AdUnit::Banner ? slot.impressions : fullScreenImpressions++;
  slot.promotion = static_cast<Promotion>(turn % kPromotionCount);
  ++slot.impressions;
  return slot;
}

bool HouseAds::IsScreenTaken() const {
  // No code here resets `shown` when an ad closes: the test relies on the reference turning false
  // once its node is destroyed.
  return std::any_of(slots.begin(), slots.end(),
                     [](const auto& entry) { return entry.first != AdUnit::Banner && entry.second.shown; });
}

std::vector<AdUnitReport> HouseAds::Report() const {
  std::vector<AdUnitReport> rows;
  for (const auto& [unit, slot] : slots) {
    const char* restingState = slot.isLoaded ? "Ready" : "Not loaded";
    rows.push_back({slot.format, slot.unitId, slot.shown ? "Showing" : restingState, slot.impressions});
  }
  return rows;
}

}  // namespace tandrel

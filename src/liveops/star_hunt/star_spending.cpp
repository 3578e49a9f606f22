/*
 * Spends the won stars one at a time on the current step and grants the gifts of each step they
 * fill. ProgressSpendStar moves a star, waits for the bar and, at the target, hands over to
 * GiveGift, which stores the gifts before it shows them and then prepares the next step or closes
 * the event. The progress lives in the stored counters of StarHuntOps, which are read again after
 * each wait, so a run that was cut short can be taken up by a later call.
 */
#include "liveops/star_hunt/star_spending.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/enum_name.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "liveops/star_hunt/star_hunt_ops.h"
#include "liveops/star_hunt/star_hunt_ops_ui.h"
#include "services/analytics/menu_events.h"
#include "services/firebase_manager.h"
#include "ui/rewards/coin_area_controller.h"
#include "ui/rewards/ui_animation_manager.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

// For all the pending stars together.
constexpr Seconds kBarFillTime = 0.1s;

StarHuntOpsUI& Card() {
  return *StarHuntOpsUI::Instance();
}

Tween UpdateBar(Seconds duration) {
  const int spent = StarHuntOps::SpendStarCount.Get();
  const int target = StarHuntOps::ReadGift().target;
  Card().UpdateStarHuntProgressText(spent, target);
  // 3 stars of 4 fill the bar to 0.75. A target of 0 counts as full, which also avoids the
  // division.
  return Card().UpdateStarHuntProgressBar(
      target > 0 ? static_cast<float>(spent) / static_cast<float>(target) : 1, duration);
}

// Gives 0 for another kind and for a negative amount, so a bad row can't take anything away from
// the player.
int AmountOf(const StarHuntGift& gift, StarHuntRewards kind) {
  return ParseEnum<StarHuntRewards>(gift.gift) == kind ? std::max(gift.amount, 0) : 0;
}

int AmountOf(const std::vector<StarHuntGift>& gifts, StarHuntRewards kind) {
  // Summed in 64 bits and then capped, as a kind may be named more than once and large amounts
  // could overflow an int.
  std::int64_t sum = 0;
  for (const StarHuntGift& gift : gifts) sum += AmountOf(gift, kind);
  return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

// All in the frame that claims the step, so that quitting while the gifts are shown loses none of them.
void StoreGifts(StarHuntOps& ops, const std::vector<StarHuntGift>& gifts) {
  using enum StarHuntRewards;
  PersistenceManager::BoosterHintCount.Add(AmountOf(gifts, hint));
  PersistenceManager::BoosterShuffleCount.Add(AmountOf(gifts, shuffle));

  // Read before the grant: with 100 coins and a gift of 50, the store holds 150 while the counter
  // still shows 100.
  const int coinsBefore = PersistenceManager::Coin.Get();
  PersistenceManager::Coin.Add(AmountOf(gifts, coin));
  // The counter waits for the coins to fly in.
  if (const auto counter = ReferenceHolder::UIManager->coinArea) counter->ShowCoins(coinsBefore);

  const Minutes primeTime(AmountOf(gifts, doubler));
  // Running prime time is extended at once. Otherwise the minutes are only reserved here, and
  // GiveGift starts them after the doubler has been shown.
  if (ops.IsPrime()) {
    ops.AddPrimeTime(primeTime);
  } else if (primeTime.count() > 0) {
    ops.ReservePrimeTime(primeTime);
  }
}

Task<> GiveGift(Ref<StarHuntOps> ops, StarHuntGift step) {
  using enum StarHuntRewards;
  const std::vector<StarHuntGift> gifts = SplitGifts(step);
  // The spent stars belong to the step being claimed, so they go back to 0 together with the rise
  // in level, before the first wait.
  StarHuntOps::SpendStarCount.Set(0);
  StarHuntOps::GiftLevel.Add(1);
  StoreGifts(*ops, gifts);

  for (const StarHuntGift& gift : gifts) {
    co_await UIAnimationManager::Instance()->ClaimBundleAnimation(
        AmountOf(gift, coin), AmountOf(gift, hint), AmountOf(gift, shuffle), AmountOf(gift, doubler));
    // Starts prime time once, with the minutes of all the doublers in the step. A second doubler
    // finds it running and is skipped, as its minutes are already in the sum.
    if (AmountOf(gift, doubler) == 0 || ops->IsPrime()) continue;
    ops->StartPrimeTime(Minutes(AmountOf(gifts, doubler)));
    Card().AnimatePrimeTime();
  }

  if (StarHuntOps::IsGiftsOver()) {
    Card().UpdateTotalProgressText(StarHuntOps::GiftLevel.Get(), StarHuntOps::TotalCount());
    // Closing also sets the pending stars to 0, which ends the loop in ProgressSpendStar. The
    // countdown text is set afterwards because it depends on the new status.
    ops->CloseLiveOps(OpsStatus::Completed);
    Card().UpdateCountDownText(ops->CountDownText(true));
  } else {
    PrepareGiftUI();
  }
}

}  // namespace

void PrepareGiftUI() {
  Card().UpdateTotalProgressText(StarHuntOps::GiftLevel.Get(), StarHuntOps::TotalCount());
  // Past the last step there is no current one to read, so only the total is updated.
  if (StarHuntOps::IsGiftsOver()) return;
  const StarHuntGift step = StarHuntOps::ReadGift();
  if (SplitGifts(step).size() > 1) {
    Card().SetStarHuntGiftBox(step.amount);
  } else {
    Card().SetStarHuntGift(step.gift, step.amount);
  }
  UpdateBar(0s);
}

void UpdatePrimeTimeUI(const StarHuntOps& ops) {
  Card().UpdatePrimeCountDownText(StarHuntOps::GetRemainingTimeString(ops.GetLiveOpsPrimeKey(), true, true));
}

Task<> ProgressSpendStar(Ref<StarHuntOps> ops) {
  // Taken once, so that the fill time is shared evenly: 5 stars get 0.02 s each. With none pending
  // the loop doesn't run, and nothing is divided by 0.
  const int pending = StarHuntOps::CurrentStarCount.Get();
  while (StarHuntOps::CurrentStarCount.Get() > 0) {
    // Both counters change before the wait, so a star is not left out of both if the run stops
    // there.
    StarHuntOps::CurrentStarCount.Add(-1);
    StarHuntOps::SpendStarCount.Add(1);
    co_await UpdateBar(kBarFillTime / pending);

    const StarHuntGift step = StarHuntOps::ReadGift();
    if (StarHuntOps::SpendStarCount.Get() < step.target) continue;
    // The kind is the ladder's row at the count of claimed steps, also where the thirtieth step reads the row
    // before it.
    const std::string& kind = StarHuntOps::Ladder().at(StarHuntOps::GiftLevel.Get()).gift;
    // Sent before GiveGift raises the level, while the row read above is still the claimed one.
    FirebaseManager::SendEvent(StarHuntRewardClaimedAnalyticsEvent{kind, step.amount, step.rewardId});
    co_await GiveGift(ops, step);
  }

  // Checked only after the loop, because the reset sets the claimed steps back to 0 and the
  // pending stars still count for the old ladder.
  if (!ops->IsEventTimeOut()) co_return;
  co_await Delay(500ms);
  ops->ResetLiveOps();
  PrepareGiftUI();
}

}  // namespace tandrel

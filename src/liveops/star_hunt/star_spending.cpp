#include "liveops/star_hunt/star_spending.h"

#include <algorithm>

#include "engine/core/enum_name.h"
#include "foundation/persistence_manager.h"
#include "liveops/star_hunt/star_hunt_ops.h"
#include "liveops/star_hunt/star_hunt_ops_ui.h"
#include "services/analytics/menu_events.h"
#include "services/firebase_manager.h"
#include "ui/rewards/ui_animation_manager.h"

namespace tandrel {
namespace {

// For all the pending stars together.
constexpr Seconds kBarFillTime = 0.1s;

StarHuntOpsUI& Card() {
  return *StarHuntOpsUI::Instance();
}

Tween UpdateBar(Seconds duration) {
  return Card().UpdateStarHuntProgress(StarHuntOps::SpendStarCount.Get(), StarHuntOps::ReadGift().target,
                                       duration);
}

int AmountOf(const StarHuntGift& gift, StarHuntRewards kind) {
  return ParseEnum<StarHuntRewards>(gift.gift) == kind ? std::max(gift.amount, 0) : 0;
}

void GrantPrimeTime(StarHuntOps& ops, Minutes duration) {
  if (ops.IsPrime()) {
    ops.AddPrimeTime(duration);
  } else {
    ops.StartPrimeTime(duration);
    Card().AnimatePrimeTime();
  }
  ShowPrimeCountDown(ops);
}

Task<> GiveGift(Ref<StarHuntOps> ops, StarHuntGift step) {
  using enum StarHuntRewards;
  const std::vector<StarHuntGift> gifts = SplitGifts(step);
  StarHuntOps::SpendStarCount.Set(0);
  StarHuntOps::GiftLevel.Add(1);
  // Stored together with the step, so that quitting while a box opens loses none of them.
  for (const StarHuntGift& gift : gifts) {
    PersistenceManager::BoosterHintCount.Add(AmountOf(gift, hint));
    PersistenceManager::BoosterShuffleCount.Add(AmountOf(gift, shuffle));
  }

  for (const StarHuntGift& gift : gifts) {
    const int coins = AmountOf(gift, coin);
    const int minutes = AmountOf(gift, doubler);
    if (coins > 0) PersistenceManager::Coin.Add(coins);
    co_await UIAnimationManager::Instance()->ClaimBundleAnimation(coins, AmountOf(gift, hint),
                                                                  AmountOf(gift, shuffle), minutes);
    if (minutes > 0) GrantPrimeTime(*ops, Minutes(minutes));
  }

  if (StarHuntOps::IsGiftsOver()) ops->CloseLiveOps(OpsStatus::Completed);
  ShowCurrentStep(*ops);
}

}  // namespace

void ShowCurrentStep(const StarHuntOps& ops) {
  Card().UpdateTotalProgressText(StarHuntOps::GiftLevel.Get(), StarHuntOps::TotalCount());
  Card().UpdateCountDownText(ops.CountDownText(true));
  if (StarHuntOps::IsGiftsOver()) return;
  Card().SetStarHuntGift(StarHuntOps::ReadGift());
  UpdateBar(0s);
}

void ShowPrimeCountDown(const StarHuntOps& ops) {
  Card().UpdatePrimeCountDownText(StarHuntOps::GetRemainingTimeString(ops.GetLiveOpsPrimeKey(), true, true));
}

Task<> ProgressSpendStar(Ref<StarHuntOps> ops) {
  const int pending = StarHuntOps::CurrentStarCount.Get();
  while (StarHuntOps::CurrentStarCount.Get() > 0) {
    StarHuntOps::CurrentStarCount.Add(-1);
    StarHuntOps::SpendStarCount.Add(1);
    co_await UpdateBar(kBarFillTime / pending);

    const StarHuntGift step = StarHuntOps::ReadGift();
    if (StarHuntOps::SpendStarCount.Get() < step.target) continue;
    FirebaseManager::SendEvent(StarHuntRewardClaimedAnalyticsEvent{step.gift, step.amount, step.rewardId});
    co_await GiveGift(ops, step);
  }

  if (!ops->IsEventTimeOut()) co_return;
  co_await Delay(500ms);
  ops->ResetLiveOps();
  Card().UpdateStarHuntStatus(ops->OpStatus());
  ShowCurrentStep(*ops);
}

}  // namespace tandrel

#pragma once

#include "foundation/stored_value.h"
#include "liveops/base_live_ops.h"
#include "liveops/star_hunt/star_hunt_gift.h"

namespace tandrel {

// The Star Hunt's state: a ladder of steps that the stars found in levels pay for. It is a rolling event,
// whose next period begins at the first load after one has run out or been completed.
class StarHuntOps : public BaseLiveOps {
 public:
  // The steps claimed, and so the index of the current one.
  static constexpr StoredInt GiftLevel{"GiftLevel"};
  // The stars won and not yet spent.
  static constexpr StoredInt CurrentStarCount{"CurrentStarCount"};
  // The stars spent on the current step.
  static constexpr StoredInt SpendStarCount{"SpendStarCount"};

  StarHuntOps() : BaseLiveOps("StarHuntOps") {}

  void StartLiveOps() override;
  void ResetLiveOps() override;
  void LoadLiveOps() override;
  // Drops the pending stars; the ladder and the end time stay.
  void CloseLiveOps(OpsStatus status) override;
  // Also takes the banner away.
  void EndPrimeTime() override;

  void OnEventTimeOut() { opStatus = OpsStatus::Closed; }
  bool IsEventTimeOut() const { return GetRemainingTimeSeconds(GetLiveOpsKey()) <= 0; }
  // "Completed", "Finished" or the time left.
  std::string CountDownText(bool shorten) const;

  static int UnlockLevel();
  static bool ShouldBeLocked();
  // Whether the player's next level is the first with stars.
  static bool IsUnlockLevel();
  static const std::vector<StarHuntGift>& Ladder();
  static int TotalCount() { return static_cast<int>(Ladder().size()); }
  static bool IsGiftsOver() { return GiftLevel.Get() >= TotalCount(); }
  // The current step. There is one unless the gifts are over.
  static StarHuntGift ReadGift() { return StarRewardDataReader::GetGiftByLevel(GiftLevel.Get()); }
};

}  // namespace tandrel

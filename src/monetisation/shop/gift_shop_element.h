#pragma once

#include "engine/scene/node.h"
#include "foundation/stored_value.h"

namespace tandrel {

class Text;

// A row of the shop that gives coins away. With no claim left it counts down to the next day's.
class GiftShopElement : public Component {
 public:
  struct View {
    Node& claimButton;
    // Takes the button's place.
    Node& nextIn;
    Text& timerText;
    int coinAmount = 0;
  };

  void OnButtonClick();

 protected:
  GiftShopElement(View view, StoredInt giftRight) : view(view), giftRight(giftRight) {}

  void OnEnable() override;
  void OnDisable() override;

  // Only while a claim is left.
  virtual void Claim() = 0;
  virtual void SetRewardedRightText(int /*claimsLeft*/) {}
  // Takes one claim and pays its coins into the total that the shop shows.
  void GiveReward();
  void SetTimerAndClaimButton();

 private:
  void UpdateTimer(int /*seconds*/) { SetTimerAndClaimButton(); }

  View view;
  StoredInt giftRight;
};

class FreeShopElement : public GiftShopElement {
 public:
  explicit FreeShopElement(View view);

 private:
  void Claim() override;
};

// Each claim is paid for by watching an ad.
class RewardedShopElement : public GiftShopElement {
 public:
  RewardedShopElement(View view, Text& rewardedRightText);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Claim() override;
  void SetRewardedRightText(int claimsLeft) override;
  // When the ad has been watched to its end.
  void GiveRewardedGift();

  Text& rewardedRightText;
};

}  // namespace tandrel

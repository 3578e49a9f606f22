#pragma once

#include <array>
#include <vector>

#include "engine/scene/object_pool.h"
#include "liveops/star_hunt/star_hunt_ops_ui.h"
#include "ui/base_popup.h"

namespace tandrel {

class ScrollView;

// One row of the ladder.
struct StarHuntInfoUIElement {
  // Shows whether its step has been claimed.
  void UpdateUIElement() const;

  Node& node;
  Text& id;
  // Where its gift goes.
  Node& rewardHolder;
  Node& onRewardTaken;
  Node& onRewardWaiting;
  // The number of its step.
  int myID = 0;
};

struct StarHuntInfoGiftHolder {
  Image& icon;
  Text& amount;
};

// The Star Hunt's own page: the countdown, the current step and the whole ladder. It covers the screen, so it
// leaves the dimming overlay alone.
class StarHuntPopup : public BasePopup {
 public:
  using GiftHolderPrefab = std::function<StarHuntInfoGiftHolder(Node& parent)>;

  struct View {
    Text& countDownText;
    StarHuntStepBar step;
    ScrollView& scrollRect;
    // A child of the scroll view's content, from the middle of the lowest row to that of the highest.
    Slider& slider;
    std::function<StarHuntInfoUIElement(Node& parent)> elementPrefab;
    // In the order of `StarHuntRewards`.
    std::array<GiftHolderPrefab, 4> giftHolders;
    GiftHolderPrefab giftBoxHolder;
    GiftBoxSprites giftBoxes;
  };

  StarHuntPopup(BasePopup::View base, View view) : BasePopup(base), view(std::move(view)) {}

  // Brings it up to date and shows it; the how-to follows unless it has been seen.
  void Open();
  Task<> ShowCenterPopup() override;
  Task<> HideCenterPopup() override;
  void OnClickCloseButton() override { StartRoutine(HideCenterPopup()); }
  void OnInfoButtonClicked();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void UpdateTimer(int seconds);
  void UpdateUI();
  void UpdateSlider();
  void BuildLadder();
  void AddGift(Node& holder, const StarHuntGift& step) const;

  View view;
  std::vector<StarHuntInfoUIElement> elementList;
};

}  // namespace tandrel

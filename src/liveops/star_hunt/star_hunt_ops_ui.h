#pragma once

#include <array>
#include <string>

#include "engine/draw/sprite.h"
#include "foundation/singleton.h"
#include "liveops/base_live_ops.h"
#include "liveops/star_hunt/star_hunt_gift.h"

namespace tandrel {

class Image;
class Slider;
class Text;

using GiftBoxSprites = std::array<Sprite, kGiftBoxSizes>;

// The stars spent on the current step, and the gift at the end of them.
struct StarHuntStepBar {
  void CopyFrom(const StarHuntStepBar& other) const;

  Slider& bar;
  Text& progress;
  Image& giftIcon;
  // Its parent is the tag that carries it.
  Text& giftAmount;
};

// The Star Hunt's card on the home panel, and the prime-time banner under the play button. It only shows what
// it is told.
class StarHuntOpsUI : public Singleton<StarHuntOpsUI> {
 public:
  struct View {
    Node& liveHolder;
    Node& lockedHolder;
    Text& lockedLevelText;
    Text& countDownText;
    Text& totalProgressText;
    StarHuntStepBar step;
    // In the order of `StarHuntRewards`.
    std::array<Sprite, 4> giftIcons;
    GiftBoxSprites giftBoxes;
    // Both are siblings of the play button, anchored as it is and drawn behind it.
    Node& primeTimeHolder;
    Node& primeTimeStar;
    Text& primeTimeCountDownText;
  };

  explicit StarHuntOpsUI(View view) : view(std::move(view)) {}

  // An event that has ended or been switched off keeps its live view as it was, with its last texts.
  void UpdateStarHuntStatus(OpsStatus status);
  void UpdateCountDownText(std::string timeString);
  void UpdatePrimeCountDownText(std::string timeString);
  void UpdateTotalProgressText(int currentProgress, int total);
  void UpdateStarHuntProgressText(int current, int target);
  Tween UpdateStarHuntProgressBar(float value, Seconds duration);
  void SetStarHuntGift(std::string_view giftType, int giftAmount);
  void SetStarHuntGiftBox(int amountOfEach);
  const StarHuntStepBar& StepBar() const { return view.step; }

  // Slides the banner out from behind the play button.
  void AnimatePrimeTime();
  // Puts it back at once.
  void ReverseAnimatePrimeTime();
  void DisablePrimeTime();

  void OnGoButtonClicked();

 private:
  View view;
  Tween primeTimeEntry;
};

}  // namespace tandrel

#pragma once

#include <vector>

#include "ui/base_popup.h"
#include "ui/popups/form_hint.h"
#include "ui/ui_enums.h"

namespace tandrel {

class Image;

enum class StarCount { zero, one, two, three, four, five };

// Asks for one to five stars after a win, until the player has once tapped a star. A good rating leads to the
// store page, and a poor one to the feedback form.
class RateUsPopup : public BasePopup {
 public:
  static constexpr int kStars = 5;

  struct View {
    // The names of the pictures of a filled and an empty star.
    std::string star;
    std::string defaultStar;
    // From left to right.
    std::vector<Ref<Image>> stars;
    FormHint hint;
  };

  RateUsPopup(BasePopup::View base, View view, std::vector<int> rateUsLevels)
      : BasePopup(base), view(std::move(view)), rateUsLevels(std::move(rateUsLevels)) {}

  // `currentLevel` is the next level to play. Tells whether the prompt is shown.
  bool CheckAndShowRateUs(int currentLevel);
  Task<> ShowPopup() override;

  void OneStar() { ChooseStars(StarCount::one); }
  void TwoStar() { ChooseStars(StarCount::two); }
  void ThreeStar() { ChooseStars(StarCount::three); }
  void FourStar() { ChooseStars(StarCount::four); }
  void FiveStar() { ChooseStars(StarCount::five); }
  void DecideSendFeedbackOrShowNativeRateUs();
  void CloseRateUsPopUp();
  void OnClickCloseButton() override { CloseRateUsPopUp(); }

 private:
  void ChooseStars(StarCount count);
  void SetStars(StarCount count);
  void ZeroStar() { SetStars(StarCount::zero); }
  bool WillSendFeedback() const;

  View view;
  std::vector<int> rateUsLevels;
  StarCount starCount = StarCount::zero;
  RateUsAction eventAction = RateUsAction::closed;
  // The place, from 1, of the level in `rateUsLevels` at which the prompt last showed.
  int viewCount = -1;
};

}  // namespace tandrel

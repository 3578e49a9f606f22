#pragma once

#include <vector>

#include "services/feedback/form_hint.h"
#include "ui/base_popup.h"
#include "ui/ui_enums.h"

namespace tandrel {

class Image;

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
    // Holds the stars and the submit button.
    CanvasGroup& controls;
    FormHint hint;
  };

  RateUsPopup(BasePopup::View base, View view, std::vector<int> rateUsLevels)
      : BasePopup(base), view(std::move(view)), rateUsLevels(std::move(rateUsLevels)) {}

  // `currentLevel` is the next level to play. Tells whether the prompt is shown.
  bool CheckAndShowRateUs(int currentLevel);
  Task<> ShowPopup() override;

  void ChooseStars(int count);
  void DecideSendFeedbackOrShowNativeRateUs();
  void CloseRateUsPopUp();
  void OnClickCloseButton() override { CloseRateUsPopUp(); }

 private:
  Task<> DimControlsWhileInputIsBlocked();
  void SetStars(int count);
  void ZeroStar() { SetStars(0); }
  bool WillSendFeedback() const;

  View view;
  std::vector<int> rateUsLevels;
  int starCount = 0;
  RateUsAction eventAction = RateUsAction::closed;
  // The place, from 1, of the level in `rateUsLevels` at which the prompt last showed.
  int viewCount = -1;
};

}  // namespace tandrel

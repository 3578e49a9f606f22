#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace tandrel {

class HeartUI;

// The upper block of the level screen, on whose node it sits, with its entry and its exit.
class TopBarUI : public Component {
 public:
  struct View {
    Text& levelText;
    Button& settingsButton;
    Node& noAdsButton;
    Node& linkArea;
    // A highlight of the link area, for the introductions. It starts inactive.
    CanvasGroup& linkAreaFtueBG;
    // Holds the category pill.
    Node& category;
    HeartUI& hearts;
    // A daily level has the time box in place of the hearts.
    CanvasGroup& timeBox;
    Node& clockIcon;
    Text& timeText;
  };

  explicit TopBarUI(View view) : view(view), timeBoxDefaultWidth(view.timeBox.GetNode().Width()) {}

  // The block's anchored y, which keeps it clear of a notch.
  static float RestingY();

  // Puts everything out of sight.
  void PrepareEntry(bool isDaily);
  Task<> Enter();
  Task<> Exit();
  void ReverseAnimateNoAdsButton();
  void SetLinkAreaFtueBG(bool isShown);

  const View view;

 private:
  bool IsDaily() const { return view.timeBox.GetNode().IsActive(); }
  void EnterTimeBox();
  void ExitTimeBox();

  float timeBoxDefaultWidth;
};

}  // namespace tandrel

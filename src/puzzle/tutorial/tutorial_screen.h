#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace tandrel {

// What surrounds the tutorial's board: the title, a mark for each step, and the card that explains the step.
class TutorialScreen : public Component {
 public:
  // One step's texts, which slide together.
  struct Page {
    void Show(int stepNumber) const;

    Node& node;
    Text& title;
    Text& description;
  };
  struct StepMark {
    Node& current;
    Node& done;
  };
  struct View {
    Text& title;
    Node& linkArea;
    Node& category;
    CanvasGroup& progress;
    std::vector<StepMark> marks;
    Node& descriptionPanel;
    // The one at rest, and the one that slides in.
    Page page;
    Page nextPage;
    // Says how a link is made, until the first one is.
    CanvasGroup& dragTip;
  };

  explicit TutorialScreen(View view) : view(std::move(view)) {}

  void Enter();
  void UpdateStepTitle(int stepNumber);
  void MarkStepDone(int stepNumber);
  Task<> ClearScreen();

 private:
  View view;
};

}  // namespace tandrel

#pragma once

#include "engine/ui/text.h"

namespace tandrel {

// What surrounds the tutorial's board: the title, and the card that explains the step.
class TutorialScreen : public Component {
 public:
  // One step's texts, which slide together.
  struct Page {
    void Show(int stepNumber) const;

    Node& node;
    Text& title;
    Text& description;
  };
  struct View {
    Text& title;
    Node& linkArea;
    Node& category;
    Node& descriptionPanel;
    // The one at rest, and the one that slides in.
    Page page;
    Page nextPage;
  };

  explicit TutorialScreen(View view) : view(view) {}

  void UpdateStepTitle(int stepNumber);
  Task<> ClearScreen();

 private:
  View view;
};

}  // namespace tandrel

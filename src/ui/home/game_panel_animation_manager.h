#pragma once

#include "foundation/singleton.h"

namespace tandrel {

// Parks the level panel's top row out of sight when the scene starts. The level's entry brings it in.
class GamePanelAnimationManager : public StaticInstance<GamePanelAnimationManager, Registration::FirstWins> {
 public:
  struct View {
    Node& gamePanel;
    Node& top;
    Node& levelText;
    Node& settingsButton;
  };

  explicit GamePanelAnimationManager(View view) : view(view) {}

  void SetHome() { view.gamePanel.SetActive(true); }
  void ClearHome() { view.gamePanel.SetActive(false); }

 private:
  void Start() override;

  View view;
};

}  // namespace tandrel

#pragma once

#include <array>

#include "engine/scene/node.h"
#include "foundation/singleton.h"

namespace tandrel {

class CanvasGroup;
class MenuSliderController;
class Text;

// The resting y of the coin counter and the settings button, below a top inset of that many pixels.
float TopButtonRestY(float topInset);

// Fits the home panel to the screen, and plays its entry each time it is shown.
class HomePanelAnimationManager : public Singleton<HomePanelAnimationManager> {
 public:
  struct TabButton {
    Node& button;
    Text& label;
  };
  struct View {
    Node& canvas;
    TabButton dailyChallengesButton;
    TabButton homeButton;
    TabButton leaderBoardButton;
    Node& navigationBar;
    Node& navigationBarLine;
    Node& navigationBarActiveLine;
    Node& menuNavigatorBg;
    std::array<Ref<Node>, 2> bottomShadows;
    Node& settingsButton;
    Node& noAdsButton;
    Node& coin;
    Node& playButton;
    Text& levelName;
    CanvasGroup& dailyChallengesPanel;
    CanvasGroup& starHuntPanel;
    CanvasGroup& dailyQuests;
    MenuSliderController& menuSliderController;
  };

  explicit HomePanelAnimationManager(View view) : view(std::move(view)) {}

  // Plays the entry, which blocks input while it runs.
  void SetHome();
  // Hides everything that the entry brings in, at once.
  void ClearHome();
  void ClearDailyChallengesScreen();
  void ReverseAnimateNoAdsButton();
  float GetNavigationAnchoredPositionY() const { return view.navigationBar.AnchoredPosition().y; }

 private:
  void AdditionalSetup() override;
  void Start() override;

  void CalculateTopPositions();
  void HideTabButtons();
  void PlayEntry(bool fromLoader);
  Task<> AnimateNavigationBarButtons(bool fromLoader);
  void AnimateBottomLine();
  void ReverseAnimateBottomLine();
  void AnimatePlayButton();
  void AnimateCard(CanvasGroup& card);
  void AnimateDailyQuests();
  void AnimateTopButton(Node& button);
  void AnimateNoAdsButton();

  View view;
  float cardsTargetPos = 0;
  float topButtonEndPositionY = 0;
};

}  // namespace tandrel

#pragma once

#include "ui/base_screen.h"

// Tab navigation made of screens. The main scene uses `MenuSliderController` instead and binds none of this.
namespace tandrel {

class Button;

class NavigationBarButtons : public Component {
 public:
  explicit NavigationBarButtons(Button& button) : button(button) {}

  // The button of the tab on display takes no clicks.
  void ActivateButton();
  void DisableButton();
  bool IsActivate() const { return isActivate; }

 private:
  Button& button;
  bool isActivate = false;
};

class MainScreenButtons : public Component {
 public:
  struct View {
    NavigationBarButtons& left;
    NavigationBarButtons& home;
    NavigationBarButtons& right;
    // Marks the active button.
    Node& line;
  };

  explicit MainScreenButtons(View view) : view(view) {}

  void ShowHome();
  void ShowLeft();
  void ShowRight();

 private:
  void Start() override { Activate(view.home); }

  void Activate(NavigationBarButtons& button);
  void MoveLine(int column);
  Task<> SwitchToHome(bool isRight);
  Task<> SwitchToSide(bool isRight, bool wasHome);

  View view;
};

// A screen that slides in and out sideways. Its slides return after one frame.
class SlidingScreen : public BaseScreen {
 public:
  using BaseScreen::BaseScreen;

 protected:
  Task<> SlideIn();
  Task<> SlideOut(bool toLeft);
};

class HomeScreen : public SlidingScreen {
 public:
  struct View {
    Node& navigatorMenu;
    Node& bannerArea;
  };

  HomeScreen(CanvasGroup& canvasGroup, View view) : SlidingScreen(canvasGroup), view(view) {}

  using BaseScreen::HideScreen;
  Task<> ShowScreen() override;
  // `isRight`: the other tab is the right one, so this screen comes from the left or leaves to the left.
  Task<> ShowScreen(bool isRight);
  Task<> HideScreen(bool isRight) { return SlideOut(isRight); }
  void OnPlayButtonClicked() { StartRoutine(SwitchToLevel()); }

 private:
  void Start() override { StartRoutine(ShowScreen()); }

  Task<> SwitchToLevel();

  View view;
};

class DailyChallengeScreen : public SlidingScreen {
 public:
  using SlidingScreen::SlidingScreen;

  Task<> ShowScreen() override { return SlideIn(); }
  Task<> HideScreen() override { return SlideOut(true); }
};

class LeaderboardScreen : public SlidingScreen {
 public:
  using SlidingScreen::SlidingScreen;

  Task<> ShowScreen() override { return SlideIn(); }
  Task<> HideScreen() override { return SlideOut(false); }
};

class LevelResultScreen : public BaseScreen {
 public:
  using BaseScreen::BaseScreen;

  void HomeButtonClicked() { StartRoutine(SwitchToHome()); }

 private:
  Task<> SwitchToHome();
};

class LevelFailScreen : public LevelResultScreen {
 public:
  using LevelResultScreen::LevelResultScreen;
};

class LevelSuccessScreen : public LevelResultScreen {
 public:
  using LevelResultScreen::LevelResultScreen;
};

}  // namespace tandrel

/*
 * Switches between a home screen and the two screens beside it, and moves a marker line along. A
 * tap marks the new tab at once, then a routine makes the old screen leave and brings in the new
 * one. The slides hand back control after one frame, so a screen can start to arrive while another
 * is still leaving.
 */
#include "ui/home/screen_navigation.h"

#include "engine/core/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "ui/level/game_play_screen.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

constexpr Seconds kSlideTime = 0.3s;

Vec2 OffScreen(bool isLeft) {
  return {isLeft ? -Screen::Size().x : Screen::Size().x, 0};
}

}  // namespace

void NavigationBarButtons::ActivateButton() {
  isActivate = true;
  button.SetInteractable(false);
}

void NavigationBarButtons::DisableButton() {
  isActivate = false;
  button.SetInteractable(true);
}

void MainScreenButtons::ShowHome() {
  MoveLine(0);
  // Has to be read before `Activate`, which clears the flag of all three buttons.
  const bool wasRight = view.right.IsActivate();
  Activate(view.home);
  StartRoutine(SwitchToHome(wasRight));
}

void MainScreenButtons::ShowLeft() {
  MoveLine(-1);
  const bool wasHome = view.home.IsActivate();
  Activate(view.left);
  StartRoutine(SwitchToSide(false, wasHome));
}

void MainScreenButtons::ShowRight() {
  MoveLine(1);
  const bool wasHome = view.home.IsActivate();
  Activate(view.right);
  StartRoutine(SwitchToSide(true, wasHome));
}

void MainScreenButtons::Activate(NavigationBarButtons& button) {
  for (NavigationBarButtons* each : {&view.left, &view.home, &view.right}) each->DisableButton();
  button.ActivateButton();
}

void MainScreenButtons::MoveLine(int column) {
  // Whole pixels: on a width of 1080 the line goes to -216, 0 or 216.
  const int spacing = Screen::Width() / 5;
  Move(view.line, {column * spacing, 0}, 0.6s, Ease::OutCubic);
}

Task<> MainScreenButtons::SwitchToHome(bool isRight) {
  co_await Ui().HideAll();
  co_await Ui().GetScreen<HomeScreen>()->ShowScreen(isRight);
}

Task<> MainScreenButtons::SwitchToSide(bool isRight, bool wasHome) {
  // Home leaves on the side opposite the new tab, to the left when the right tab opens. Coming
  // from the other side tab there is no home screen to slide out, so everything is hidden instead.
  co_await (wasHome ? Ui().GetScreen<HomeScreen>()->HideScreen(isRight) : Ui().HideAll());
  co_await (isRight ? Ui().Show<LeaderboardScreen>() : Ui().Show<DailyChallengeScreen>());
}

Task<> SlidingScreen::SlideIn() {
  // A slide out that is still running would clear the flag later.
  KillTweens(GetNode());
  isActive = true;
  Move(GetNode(), {0, 0}, kSlideTime);
  co_await NextFrame();
}

Task<> SlidingScreen::SlideOut(bool toLeft) {
  // The flag falls at the end of the slide, so the screen counts as active for as long as it is
  // still moving out.
  Move(GetNode(), OffScreen(toLeft), kSlideTime).OnComplete([this] { isActive = false; });
  co_await NextFrame();
}

Task<> HomeScreen::ShowScreen() {
  // An earlier slide out may have left the node a screen's width away.
  GetNode().SetAnchoredPosition({0, 0});
  view.navigatorMenu.SetActive(true);
  return BaseScreen::ShowScreen();
}

Task<> HomeScreen::ShowScreen(bool isRight) {
  view.navigatorMenu.SetActive(true);
  GetNode().SetActive(true);
  // When the right tab was open, home starts at minus one screen width and comes in from the left.
  GetNode().SetAnchoredPosition(OffScreen(isRight));
  return SlideIn();
}

Task<> HomeScreen::SwitchToLevel() {
  view.navigatorMenu.SetActive(false);
  view.bannerArea.SetActive(true);
  co_await HideScreen();
  co_await Ui().Show<GamePlayScreen>();
}

Task<> LevelResultScreen::SwitchToHome() {
  co_await HideScreen();
  co_await Ui().Show<HomeScreen>();
}

}  // namespace tandrel

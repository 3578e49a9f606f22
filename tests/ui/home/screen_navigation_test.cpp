/*
 * Builds a scene with the home, daily, leaderboard and result screens and a bar of three tabs,
 * then checks which screen is active and where the others are parked. The fixture registers
 * `Build` as a scene and loads it, and `Build` fills the pointers that the tests use. Screens move
 * over several frames, so a test runs time before it compares positions.
 */
#include "ui/home/screen_navigation.h"

#include "engine/ui/button.h"
#include "scenes/common_managers.h"
#include "scenes/main/main_layout.h"
#include "support/platform_test.h"

namespace tandrel {
namespace {

class ScreenNavigationTest : public PlatformTest {
 protected:
  ScreenNavigationTest() {
    // The builder captures the fixture and sets its pointers, so nothing may use them before the
    // scene has been built.
    engine.Scenes().Register("Tabs", [this](Node& root) { Build(root); });
    engine.Scenes().Load("Tabs");
    RunFor(1s);
  }

  template <typename Screen, typename... Args>
  static Screen* AddScreen(Node& parent, float x, Args... args) {
    Node& node = parent.AddChild("screen", Centered({x, 0}));
    return &node.Add<Screen>(node.Add<CanvasGroup>(), args...);
  }

  static NavigationBarButtons& AddTab(Node& bar) {
    Node& node = bar.AddChild("tab");
    return node.Add<NavigationBarButtons>(node.Add<Button>());
  }

  void Build(Node& root) {
    AddCommonManagers(root);
    const MainLayout layout = BuildMainLayout(root);
    // `layout` is a local, but the nodes belong to the scene, so pointers to them stay valid after
    // this method returns.
    bar = &layout.canvas.AddChild("bar");
    line = &layout.canvas.AddChild("line");
    // Home starts off centre at 300, so the first expected position of 0 shows that start-up moves
    // it into place.
    home = AddScreen<HomeScreen>(layout.screenRoot, 300,
                                 HomeScreen::View{*bar, layout.canvas.AddChild("banner")});
    daily = AddScreen<DailyChallengeScreen>(layout.screenRoot, -1080);
    leaderboard = AddScreen<LeaderboardScreen>(layout.screenRoot, 1080);
    result = AddScreen<LevelSuccessScreen>(layout.screenRoot, 0);
    // Braces evaluate their elements from left to right, so the tabs become children 0, 1 and 2 of
    // the bar. `ExpectTab` finds the buttons by that order.
    tabs = &layout.managers.Add<MainScreenButtons>(
        MainScreenButtons::View{AddTab(*bar), AddTab(*bar), AddTab(*bar), *line});
  }

  // Of the daily, home and leaderboard screens.
  std::array<float, 3> Positions() const {
    return {daily->GetNode().AnchoredPosition().x, home->GetNode().AnchoredPosition().x,
            leaderboard->GetNode().AnchoredPosition().x};
  }

  void ExpectTab(int index, std::array<float, 3> positions) {
    RunFor(1s);
    EXPECT_EQ(Positions(), positions);
    // The line stands at -216, 0 or 216 for the tabs 0, 1 and 2.
    EXPECT_FLOAT_EQ(line->AnchoredPosition().x, static_cast<float>(index - 1) * 216);
    const std::array<BaseScreen*, 3> screens{daily, home, leaderboard};
    for (int i = 0; i < 3; ++i) {
      // Just one screen is active, and its own tab is the one that cannot be pressed.
      EXPECT_EQ(screens[i]->isActive, i == index) << i;
      EXPECT_EQ(bar->Child(i).Get<Button>()->IsInteractable(), i != index) << i;
    }
  }

  Node* bar;
  Node* line;
  HomeScreen* home;
  DailyChallengeScreen* daily;
  LeaderboardScreen* leaderboard;
  LevelSuccessScreen* result;
  MainScreenButtons* tabs;
};

TEST_F(ScreenNavigationTest, TabsSlideTheirScreensInAndTheOthersOut) {
  ExpectTab(1, {-1080, 0, 1080});
  tabs->ShowLeft();
  // Home is parked at 1080 beside the leaderboard and stays there while the leaderboard is shown.
  ExpectTab(0, {0, 1080, 1080});
  tabs->ShowRight();
  ExpectTab(2, {-1080, 1080, 0});

  tabs->ShowHome();
  // Home was last at 1080. A negative position after only four frames shows that it was put on the
  // other side before sliding in.
  RunFrames(4);
  EXPECT_LT(Positions()[1], 0) << "home comes from the side away from the leaderboard";
  ExpectTab(1, {-1080, 0, 1080});
}

TEST_F(ScreenNavigationTest, PlayHidesHomeAndAResultScreenBringsItBack) {
  home->OnPlayButtonClicked();
  result->StartRoutine(result->ShowScreen());
  RunFor(1s);
  // Checked before the way back, so that the second half cannot pass with a home screen that never
  // left.
  EXPECT_FALSE(home->isActive);
  EXPECT_FALSE(bar->IsActive());

  result->HomeButtonClicked();
  RunFor(1s);
  EXPECT_FALSE(result->isActive);
  EXPECT_TRUE(home->isActive);
  EXPECT_TRUE(bar->IsActive());
}

}  // namespace
}  // namespace tandrel

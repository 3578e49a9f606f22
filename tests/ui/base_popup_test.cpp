/*
 * Shows and hides a `BasePopup` in a running game and checks where its panel stands, what state
 * the game is in and how far the dimming has come. Each test gets its popup from `Make`, starts
 * the routines with `Spawn` and lets time pass with `Wait`.
 */
#include "ui/base_popup.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "foundation/reference_holder.h"
#include "play/level_play.h"
#include "puzzle/level/game_manager.h"
#include "scenes/popups/popup_frames.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

constexpr float kHeight = 800;

// A plain popup over a running level, whose banner is showing.
class Popups : public testing::Test {
 protected:
  // Enters the level first, as "PopupRoot" is looked up in the current scene. It also sets
  // `panel`, which the tests must not use earlier.
  BasePopup& Make(decltype(AddSheetFrame) addFrame) {
    EnterLevel(game);
    const PopupFrame frame = addFrame(*SceneTree::Current().SceneRoot().Find("PopupRoot"), "Plain",
                                      {.title = "", .height = kHeight});
    panel = frame.view.popup;
    auto& popup = frame.Add<BasePopup>();
    game.Wait(0.5s);
    return popup;
  }
  static float Dimming() { return ReferenceHolder::UIManager->BannerHidePanel().Alpha(); }

  Game game{AtLevel(5)};
  Ref<Node> panel;
};

TEST_F(Popups, ASheetRestsAboveTheBannerLeavesABreakAloneAndIsAwaitedUntilItIsGone) {
  BasePopup& sheet = Make(AddSheetFrame);
  // A band changes the state to "Stop", so a state set by hand shows that the sheet leaves it
  // alone.
  ReferenceHolder::GameManager->gameState = GameState::Break;
  sheet.Spawn(sheet.ShowPopup());
  game.Wait(0.4s);
  EXPECT_EQ(game.Look().state, "Break");
  EXPECT_EQ(panel->AnchoredPosition().y,
            kHeight + ReferenceHolder::UIManager->BannerBackground().AnchoredPosition().y - 10);
  EXPECT_EQ(Dimming(), 0);
  EXPECT_FALSE(game.Look().HasButton("hint"));

  const TaskHandle hide = sheet.Spawn(sheet.HidePopup());
  // The button is back at once, but the handle is done only between 0.45 and 0.55 seconds after
  // the hide began.
  EXPECT_TRUE(game.Look().HasButton("hint"));
  game.Wait(0.45s);
  EXPECT_FALSE(hide.IsDone());
  game.Wait(0.1s);
  EXPECT_TRUE(hide.IsDone());
  EXPECT_FALSE(sheet.IsVisible());
}

TEST_F(Popups, ABandThatIsShownAgainWhileItLeavesComesBackWhole) {
  BasePopup& band = Make(AddBandFrame);
  band.Spawn(band.ShowBandPopup());
  // With a height of 800 this is 1570 above the resting place at 0. A band that leaves ends as far
  // below it.
  EXPECT_EQ(panel->AnchoredPosition().y, (2340 + kHeight) / 2);
  game.Wait(1s);
  EXPECT_EQ(game.Look().state, "Stop");

  // The routine is done at once although the band is still moving, so its end does not mean that
  // the band is gone. What remains of the hide must not spoil the show that starts 0.1 seconds
  // later.
  EXPECT_TRUE(band.Spawn(band.HideBandPopup()).IsDone());
  game.Wait(0.1s);
  band.Spawn(band.ShowBandPopup());
  game.Wait(1s);
  EXPECT_EQ(band.GetCanvasGroup().Alpha(), 1);
  EXPECT_EQ(panel->AnchoredPosition().y, 0);
  EXPECT_EQ(Dimming(), 1);
}

TEST_F(Popups, ABandThatIsClosedWhileItArrivesStaysAway) {
  BasePopup& band = Make(AddBandFrame);
  band.Spawn(band.ShowBandPopup());
  game.Wait(0.2s);
  // The band is still arriving here. That movement must not pull it back to 0 after the close.
  band.Spawn(band.HideBandPopup());
  game.Wait(0.45s);
  EXPECT_EQ(panel->AnchoredPosition().y, -(2340 + kHeight) / 2);
}

}  // namespace
}  // namespace tandrel

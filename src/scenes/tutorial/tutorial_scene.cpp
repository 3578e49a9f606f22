/*
 * Turns the ordinary level stage into the scripted first level. It builds the main layout and the
 * level stage as usual, retitles the top bar, hides what the lesson has no use for, and adds a
 * card with two text pages and a pointing hand. The `TutorialGameManager` receives the finished
 * screen and hand, so both are made while its view is filled in.
 */
#include "scenes/tutorial/tutorial_scene.h"

#include "puzzle/hearts/heart_ui.h"
#include "puzzle/tutorial/guide_hand.h"
#include "puzzle/tutorial/tutorial_game_manager.h"
#include "puzzle/tutorial/tutorial_screen.h"
#include "scenes/common_managers.h"
#include "scenes/level/level_layout.h"
#include "scenes/tutorial/pointing_hand.h"
#include "ui/level/game_play_screen.h"
#include "ui/level/top_bar_ui.h"

namespace tandrel {
namespace {

// The board ends just above the middle of the screen, and the hand reaches into the gap below it.
constexpr Vec2 kCardPosition{0, -430};
constexpr Vec2 kCardSize{984, 440};

// In camera units. The fingertip stays below the word that it touches.
constexpr float kHandSize = 0.85f;
// The hand's pivot is its fingertip, so this puts the tip 0.08 below the position of the hand's
// node.
constexpr Vec2 kFingertipOffset{0, -0.08f};

TutorialScreen::Page AddPage(Node& window) {
  Node& page = window.AddChild("Page", Centered({0, 0}, kCardSize));
  return {page, AddText(page, Across(Anchor::Top, -96, 90, 44), "", Theme::kInk, 56),
          AddText(page, Fill(44, 156, 44, 56), "", Theme::kMutedInk,
                  {.size = 48, .isRich = true, .lineSpacing = 1.05f})};
}

TutorialScreen& AddTutorialScreen(const LevelScreenLayout& stage) {
  Node& screen = stage.screen.GetNode();
  const TopBarUI::View& top = stage.screen.view.topBar.view;
  top.levelText.SetText("How to Play");

  // Hidden, not removed, since the stage keeps references to these nodes.
  for (Node* unused : {&top.hearts.GetNode(), &stage.settings.node, &stage.noAds.node})
    unused->SetActive(false);

  Node& card = AddCard(screen, Centered(kCardPosition, kCardSize), kWhite, Theme::kLargeRadius).GetNode();
  Node& window = card.AddChild("Window", Fill(0, 0, 0, Theme::kLip));
  // Both pages lie in this window, so a page that is moved out of it is cut off at the card's
  // edges. The window stops above the card's lip.
  window.Add<Mask>();
  // The first step's texts are there from the start.
  const TutorialScreen::Page page = AddPage(window);
  page.Show(1);
  screen.SetActive(true);
  return screen.Add<TutorialScreen>(TutorialScreen::View{.title = top.levelText,
                                                         .linkArea = top.linkArea,
                                                         .category = top.category,
                                                         .descriptionPanel = card,
                                                         .page = page,
                                                         .nextPage = AddPage(window)});
}

// It hangs in the world, not on the canvas, hence the sizes in camera units. Its order, 101, puts
// it just above the screens.
GuideHand& AddGuideHand(Node& world) {
  Node& hand = world.AddChild("Hand");
  hand.SetSortingOrder(Layer::kScreens + 1);
  hand.SetActive(false);
  return hand.Add<GuideHand>(AddPointingHand(hand, kFingertipOffset, kHandSize));
}

}  // namespace

void BuildTutorialScene(Node& root) {
  const MainLayout layout = BuildMainLayout(root);
  const LevelScreenLayout stage = BuildLevelStage(layout);
  AddManager<TutorialGameManager>(
      layout.managers,
      TutorialGameManager::View{.screen = AddTutorialScreen(stage), .hand = AddGuideHand(layout.world)});
}

}  // namespace tandrel

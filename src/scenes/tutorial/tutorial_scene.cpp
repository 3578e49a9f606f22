#include "scenes/tutorial/tutorial_scene.h"

#include "puzzle/hearts/heart_ui.h"
#include "puzzle/tutorial/guide_hand.h"
#include "puzzle/tutorial/tutorial_game_manager.h"
#include "puzzle/tutorial/tutorial_screen.h"
#include "puzzle/tutorial/tutorial_steps.h"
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
constexpr float kMarkSize = 64;
constexpr float kMarkSpacing = 92;

// In camera units. The fingertip stays below the word that it touches.
constexpr float kHandSize = 0.85f;
constexpr Vec2 kFingertipOffset{0, -0.08f};

TutorialScreen::StepMark AddStepMark(Node& progress, int stepNumber) {
  const float x = (static_cast<float>(stepNumber) - (kTutorialStepCount + 1) / 2.0f) * kMarkSpacing;
  Node& mark = AddPanel(progress, Centered({x, 3}, Vec2{kMarkSize}), Theme::kLilac, kFullyRound).GetNode();
  AddText(mark, Fill(), std::to_string(stepNumber), Theme::kFaintInk, Theme::kSmallText);

  Node& current = AddPanel(mark, Fill(-3), Theme::kBlue, kFullyRound).GetNode();
  AddText(current, Fill(), std::to_string(stepNumber), kWhite, Theme::kBodyText);
  current.SetActive(false);

  Node& done = AddImage(mark, Fill(-7), "check_badge").GetNode();
  ParticleSettings sparkles = SparkleBurst();
  sparkles.burst = 8;
  sparkles.size = {18, 34};
  sparkles.speed = {160, 380};
  sparkles.playsOnEnable = true;
  done.SetActive(false);
  done.AddChild("Sparkles").Add<ParticleEffect>(std::move(sparkles));
  return {current, done};
}

TutorialScreen::Page AddPage(Node& window) {
  Node& page = window.AddChild("Page", Centered({0, 0}, kCardSize));
  return {page, AddText(page, Across(Anchor::Top, -96, 90, 44), "", Theme::kInk, 56),
          AddText(page, Fill(44, 156, 44, 56), "", Theme::kMutedInk,
                  {.size = 48, .isRich = true, .lineSpacing = 1.05f})};
}

CanvasGroup& AddDragTip(Node& card) {
  Node& tag = AddPanel(card, At(Anchor::Bottom, {0, 6}, {740, 84}), Theme::kBlue, kFullyRound).GetNode();
  AddText(tag, Fill(32, 0, 32, 2), "Hold a word and drag to the next", kWhite, Theme::kSmallText);
  return tag.Add<CanvasGroup>(0.0f);
}

TutorialScreen& AddTutorialScreen(const LevelScreenLayout& stage) {
  Node& screen = stage.screen.GetNode();
  const TopBarUI::View& top = stage.screen.view.topBar.view;
  top.levelText.SetText("How to Play");

  // The marks stand where a level has its hearts.
  Node& hearts = top.hearts.GetNode();
  Node& progress = hearts.Parent()->AddChild("Progress", hearts.GetPlacement());
  progress.SetWidth(kTutorialStepCount * kMarkSpacing + 24);
  progress.Add<Panel>(kWhite, PanelStyle{.radius = kFullyRound, .lip = 7, .lipShade = 0.9f});
  std::vector<TutorialScreen::StepMark> marks;
  for (int step = 1; step <= kTutorialStepCount; ++step) marks.push_back(AddStepMark(progress, step));
  for (Node* unused : {&hearts, &stage.settings.node, &stage.noAds.node}) unused->SetActive(false);

  Node& card = AddCard(screen, Centered(kCardPosition, kCardSize), kWhite, Theme::kLargeRadius).GetNode();
  Node& window = card.AddChild("Window", Fill(0, 0, 0, Theme::kLip));
  window.Add<Mask>();
  screen.SetActive(true);
  return screen.Add<TutorialScreen>(TutorialScreen::View{.title = top.levelText,
                                                         .linkArea = top.linkArea,
                                                         .category = top.category,
                                                         .progress = progress.Add<CanvasGroup>(),
                                                         .marks = std::move(marks),
                                                         .descriptionPanel = card,
                                                         .page = AddPage(window),
                                                         .nextPage = AddPage(window),
                                                         .dragTip = AddDragTip(card)});
}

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

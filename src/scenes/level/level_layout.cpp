/*
 * Builds everything a level needs in two steps. The stage has the board, the in-level screen and
 * the managers behind them; the full level adds the hint, selection, game, timer and booster
 * components on top. The stage can therefore be used alone by a scene that brings its own
 * controller. Button widgets are made first and handed to the UI components through their views,
 * and the booster clicks are bound last, once their controller exists.
 */
#include "scenes/level/level_layout.h"

#include "engine/ui/layout_group.h"
#include "puzzle/board/category_manager.h"
#include "puzzle/board/inventory_ui.h"
#include "puzzle/boosters/booster_button_ui.h"
#include "puzzle/boosters/booster_controller.h"
#include "puzzle/boosters/hint_controller.h"
#include "puzzle/hearts/health_controller.h"
#include "puzzle/level/game_manager.h"
#include "puzzle/level/game_timer.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/level/selection_manager.h"
#include "scenes/common_managers.h"
#include "scenes/level/board_layout.h"
#include "scenes/level/top_bar_layout.h"
#include "ui/level/game_play_screen.h"

namespace tandrel {
namespace {

constexpr Vec2 kButtonSize{212, 158};
constexpr float kButtonSpacing = 310;
constexpr float kBadgeSize = 72;
constexpr float kBadgeText = 42;

// The screen moves the button's parent, which waits below the bottom edge.
ButtonWidget AddBottomButton(Node& screen, std::string name, float x, Color color, std::string icon,
                             float iconSize) {
  // The pivot is at the bottom edge, so at -600 the 158-high button reaches up to -442 and is
  // wholly out of sight. Only x differs between the buttons.
  Node& holder =
      screen.AddChild("BottomButton", At(Anchor::Bottom, {x, -600}, kButtonSize).WithPivot(Anchor::Bottom));
  const ButtonWidget button = AddButton(holder, std::move(name), Fill(), color);
  AddImage(button.face, Centered({0, 0}, Vec2{iconSize}), std::move(icon));
  return button;
}

constexpr Vec2 kBadgePosition{-10, -22};

// Each badge of a button lands on the same corner, so several of them overlap until some are
// hidden. The height is 4 more than kBadgeSize to make up for most of the 5-unit lip.
Node& AddBadge(const ButtonWidget& button, Color color, float width = kBadgeSize) {
  Node& badge = button.face.AddChild("Badge", At(Anchor::TopRight, kBadgePosition, {width, kBadgeSize + 4}));
  badge.Add<Panel>(color, PanelStyle{.radius = kFullyRound, .lip = 5, .lipShade = 0.86f});
  return badge;
}

// The bottom inset of 5 equals the badge's lip, which keeps the text centred on the face above it.
Text& AddBadgeText(Node& badge, std::string text, Color color, float size = kBadgeText) {
  return AddText(badge, Fill(8, 0, 8, 5), std::move(text), color, size);
}

// The offer of more: the watch-ad icon, and then the badge's text, if it has one. It grows to the left.
Text& AddEmptyBadgeText(Node& badge) {
  constexpr float kIconSize = 46;
  const Placement alone = badge.GetPlacement();
  // Moves the pivot from the centre to the right edge, and x by half a badge to match: -10 + 36 =
  // 26. The right edge thus stays where it was, and any extra width goes to the left. The fitted
  // StackLayout below relies on this when the text gets longer.
  badge.SetPlacement(
      At(Anchor::TopRight, kBadgePosition + Vec2{kBadgeSize / 2, 0}, alone.sizeDelta).WithPivot({1, 0.5f}));
  AddImage(badge, Centered({0, 2}, Vec2{kIconSize}), "video", kWhite);
  Text& text = AddText(badge, Centered({0, 0}, {0, kBadgeSize}), "", kWhite, kBadgeText);
  text.GetNode().Add<FitToText>(kBadgeSize);
  badge.Add<StackLayout>(StackSettings{
      .axis = Axis::Horizontal, .spacing = 4, .padding = {.left = 13, .right = 13}, .fitsContent = true});
  return text;
}

// Makes the four badges for the states of a booster: locked, free, counted and empty. None is
// hidden here, and they share a corner, so it is up to BoosterButtonUI to choose what is seen.
// Clicks are not bound here either; BuildLevel does that.
BoosterButtonUI& AddBooster(Node& screen, std::string name, float x, Color color, std::string icon,
                            float iconSize) {
  const ButtonWidget button = AddBottomButton(screen, std::move(name), x, color, std::move(icon), iconSize);
  Node& locked = AddBadge(button, kWhite);
  AddImage(locked, Centered({0, 4}, Vec2{44}), "icon_lock", Theme::kMutedInk);
  Node& free = AddBadge(button, Theme::kGreen, 116);
  AddBadgeText(free, "FREE", kWhite, 34);
  Node& count = AddBadge(button, kWhite);
  Node& empty = AddBadge(button, Theme::kGreen);

  // The component goes on the holder made by AddBottomButton, the node that the screen moves, and
  // not on the button itself.
  return button.node.Parent()->Add<BoosterButtonUI>(BoosterButtonUI::View{
      .button = button.button,
      .boosterLockedIcon = locked,
      .boosterFreeIcon = free,
      .boosterCountBg = count,
      .boosterCountText = AddBadgeText(count, "", color.Shaded(0.85f)),
      .boosterEmptyIcon = empty,
      .boosterEmptyText = AddEmptyBadgeText(empty),
  });
}

// Sits in the middle, between the two boosters. Unlike theirs, its click is bound at once, because
// the handler belongs to the component added here and needs no controller.
InventoryUI& AddWordBank(Node& screen) {
  const ButtonWidget button = AddBottomButton(screen, "word-bank", 0, Theme::kAmber, "word_bank", 124);
  auto& inventory = button.node.Parent()->Add<InventoryUI>(InventoryUI::View{
      .button = button.button,
      .inventoryCountText = AddBadgeText(AddBadge(button, kWhite), "", Theme::kAmber.Shaded(0.75f))});
  button.OnClick(inventory, &InventoryUI::OnClickInventoryButton);
  return inventory;
}

}  // namespace

LevelScreenLayout BuildLevelStage(const MainLayout& layout) {
  AddManager<LevelManager>(layout.managers);
  AddManager<CategoryManager>(layout.managers);
  AddManager<HealthController>(layout.managers);
  BuildBoard(layout.world);

  Node& node = layout.screenRoot.AddChild("GamePlayScreen", Fill());
  // Made inactive before its children are added, so the screen is built hidden and stays so until
  // someone activates it.
  node.SetActive(false);
  const TopBarLayout top = AddTopBar(node);
  BoosterButtonUI& shuffle = AddBooster(node, "shuffle", -kButtonSpacing, Theme::kBlue, "icon_shuffle", 100);
  InventoryUI& inventory = AddWordBank(node);
  BoosterButtonUI& hint = AddBooster(node, "hint", kButtonSpacing, Theme::kViolet, "hint", 120);

  // The view holds references to the parts built above, so the screen component has to come after
  // them. The tile effects are added within this list, after the bar and the buttons, and so come
  // later among the screen's children.
  auto& screen = node.Add<GamePlayScreen>(GamePlayScreen::View{.canvasGroup = node.Add<CanvasGroup>(),
                                                               .topBar = top.bar,
                                                               .infoUI = top.pill,
                                                               .effects = AddTileEffects(node),
                                                               .boosterShuffleButton = shuffle,
                                                               .inventory = inventory,
                                                               .boosterHintButton = hint});
  return {screen, top.settings, top.noAds};
}

LevelScreenLayout BuildLevel(const MainLayout& layout) {
  const LevelScreenLayout stage = BuildLevelStage(layout);
  AddManager<HintController>(layout.managers);
  AddManager<SelectionManager>(layout.managers);
  // The game manager, the timer and the boosters share this one node, so each can be found from
  // the others' node.
  Node& controller = AddManager<GameManager>(layout.managers).GetNode();
  controller.Add<GameTimer>();

  auto& boosters = controller.Add<BoosterController>();
  // A reference to the view that the screen keeps, through which the boosters made in
  // BuildLevelStage are reached again.
  const GamePlayScreen::View& screen = stage.screen.view;
  screen.boosterHintButton.GetButton().onClick.Subscribe(boosters,
                                                         &BoosterController::OnBoosterHintButtonClicked);
  screen.boosterShuffleButton.GetButton().onClick.Subscribe(
      boosters, &BoosterController::OnBoosterShuffleButtonClicked);
  return stage;
}

}  // namespace tandrel

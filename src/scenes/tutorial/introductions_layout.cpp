/*
 * Puts the overlay of the introductions together once and hands it to an `FTUEManager`. The
 * overlay hangs from the canvas, not from the level screen, and its parts start inactive or fully
 * faded, so nothing shows until the manager asks for it. The manager also gets nodes of the level
 * screen and its top bar, which must therefore be built first.
 */
#include "scenes/tutorial/introductions_layout.h"

#include "puzzle/tutorial/ftue_manager.h"
#include "puzzle/tutorial/ftue_overlay.h"
#include "scenes/common_managers.h"
#include "scenes/tutorial/pointing_hand.h"
#include "ui/level/game_play_screen.h"
#include "ui/level/top_bar_ui.h"

namespace tandrel {
namespace {

// Between the level screen and the popups.
constexpr int kBackdropOrder = Layer::kScreens + 50;
// The backdrop, lifted nodes and props take orders 150, 151 and 152, between the screens at 100
// and the popups at 200. A lifted node thus stands out from the dimming, yet stays under the
// bubble, arrow and hand.
constexpr int kLiftedOrder = kBackdropOrder + 1;
constexpr int kPropOrder = kBackdropOrder + 2;

// Dark, so that the pale category colours can be read on it.
constexpr Color kBubbleColor = Theme::kDim.WithAlpha(1);
constexpr Vec2 kBubbleSize{960, 270};
constexpr float kArrowSize = 112;
// From the top block. It brings the hearts' bubble to just below their arrow, on a screen of any height.
constexpr float kHeartBubbleOriginY = -1510;

Node& AddProp(Node& overlay, std::string name, Vec2 size = {0, 0}) {
  Node& prop = overlay.AddChild(std::move(name), Centered({0, 0}, size));
  prop.SetSortingOrder(kPropOrder);
  prop.SetActive(false);
  return prop;
}

Node& AddArrow(Node& overlay) {
  Node& arrow = AddProp(overlay, "Arrow");
  // With its pivot at the bottom, the picture ends 20 above the arrow's own position, which leaves
  // a gap to whatever it points at.
  AddImage(arrow.AddChild("Swing"), Centered({0, 20}, Vec2{kArrowSize}).WithPivot(Anchor::Bottom),
           "icon_arrow_down", Theme::kGold);
  return arrow;
}

FTUEOverlay& AddOverlay(Node& canvas) {
  Node& overlay = canvas.AddChild("Introduction", Fill());
  overlay.SetSortingOrder(kBackdropOrder);
  Node& blocker = AddBlocker(overlay);
  blocker.SetActive(false);
  Node& backdrop = AddPanel(overlay, Fill(), Theme::kDim).GetNode();

  Node& bubble = AddProp(overlay, "Bubble", kBubbleSize);
  bubble.Add<Panel>(kBubbleColor, PanelStyle{.radius = Theme::kLargeRadius});
  // A second panel on the same node draws the white outline over the dark fill.
  bubble.Add<Panel>(kWhite, PanelStyle{.radius = Theme::kLargeRadius, .stroke = 7});
  Node& hand = AddProp(overlay, "Hand");
  AddPointingHand(hand, {0, 0}, 200).GetNode().SetRotation(15);

  return overlay.Add<FTUEOverlay>(FTUEOverlay::View{
      .blocker = blocker,
      .tutorialBG = backdrop.Add<CanvasGroup>(0.0f),
      .bubble = bubble,
      .bubbleText = AddText(bubble, Fill(48, 28, 48, 36), "", kWhite, {.size = 54, .isRich = true}),
      .ftueArrow = AddArrow(overlay),
      .tutorialHandUI = hand,
      .liftedOrder = kLiftedOrder,
  });
}

}  // namespace

void BuildIntroductions(const MainLayout& layout, const LevelScreenLayout& level) {
  Node& screen = level.screen.GetNode();
  const TopBarUI& topBar = level.screen.view.topBar;
  Node& top = topBar.GetNode();
  AddManager<FTUEManager>(
      layout.managers,
      FTUEManager::View{
          .overlay = AddOverlay(layout.canvas),
          .heartBubbleOrigin = top.AddChild("HeartBubbleOrigin", Centered({0, kHeartBubbleOriginY})),
          .buttonBubbleOrigin = screen.AddChild("ButtonBubbleOrigin", At(Anchor::Bottom, {0, 0})),
          .topAreaHolder = top,
          .levelCaption = topBar.view.levelText.GetNode()});
}

}  // namespace tandrel

/*
 * Builds the skeleton of the main scene: managers, camera, and a stack of canvases from the
 * background through the board, screens and popups to the priority layer. The UI manager gets the
 * roots of these canvases and the functions that make toasts and coin counters. The returned
 * layout hands the same roots to the other builders, which add their screens and popups beneath
 * them, so this has to run before them.
 */
#include "scenes/main/main_layout.h"

#include "engine/scene/camera.h"
#include "puzzle/board/camera_size_adjuster.h"
#include "scenes/common_managers.h"
#include "scenes/rewards/coin_counter.h"
#include "scenes/widgets.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

Toast& AddCoinToast(Node& parent) {
  Node& node = parent.AddChild("CoinToast");
  // Above the coins that it announces.
  node.SetSortingOrder(Layer::kPriority + 1);
  Node& pill = AddPanel(node, {}, Theme::kInk, kFullyRound).GetNode();
  Text& text = AddText(node, {}, "", Theme::kGold, Theme::kHeadingText);
  // The panel is added before the text so that it lies behind it. Both have an empty placement,
  // and the backdrop is passed along so that the toast can reach it.
  return node.Add<Toast>(Toast::View{.text = text, .group = node.Add<CanvasGroup>(), .backdrop = &pill});
}

// Among the screens, where the main scene gives it its place: it covers the board around the banner, but
// never a button of the level screen that passes over it.
Node& AddBannerBackground(Node& screenRoot) {
  // Has no height yet, and its top edge is pinned to the bottom of the screen, so it lies out of
  // view until it is given a size and moved up.
  Node& strip =
      AddPanel(screenRoot, Across(Anchor::Bottom, 0, 0).WithPivot(Anchor::Top), Theme::kLilac).GetNode();
  strip.SetActive(false);
  return strip;
}

CanvasGroup& AddOverlay(Node& canvas) {
  Node& blocker = AddBlocker(canvas);
  AddPanel(blocker, Fill(), Theme::kDim);
  auto& group = blocker.Add<CanvasGroup>(0.0f);
  // Zero alpha alone would leave an unseen blocker that still swallows touches, so raycasts are
  // off too. Whoever shows the overlay has to turn both on.
  group.blocksRaycasts = false;
  return group;
}

}  // namespace

MainLayout BuildMainLayout(Node& root) {
  AddCommonManagers(root);
  Node& camera = root.AddChild("Camera");
  camera.Add<Camera>();
  camera.Add<CameraSizeAdjuster>();
  Node& managers = root.AddChild("Managers");

  AddPageBackground(AddCanvas(root, "Background", CanvasKind::Screen, Layer::kBackground));
  Node& world = AddCanvas(root, "World", CanvasKind::World, Layer::kBoard);
  Node& canvas = AddCanvas(root, "Canvas", CanvasKind::Screen, Layer::kScreens);
  Node& popupCanvas = AddCanvas(root, "Popups", CanvasKind::Screen, Layer::kPopups);
  Node& priorityCanvas = AddCanvas(root, "Priority", CanvasKind::Screen, Layer::kPriority);

  Node& screenRoot = canvas.AddChild("ScreenRoot", Fill());
  // The first child of the screen root, so screens added later are drawn over it unless its place
  // is changed.
  Node& bannerBackground = AddBannerBackground(screenRoot);
  // Added before PopupRoot, so that the dimming lies under the popups and not over them.
  CanvasGroup& overlay = AddOverlay(popupCanvas);
  Node& popupRoot = popupCanvas.AddChild("PopupRoot", Fill());
  Node& coinTarget = priorityCanvas.AddChild("CoinTarget", At(Anchor::TopLeft, {118, -180}));
  auto& ui = managers.Add<UIManager>(UIManager::View{.canvasRect = canvas,
                                                     .priorityCanvasRect = priorityCanvas,
                                                     .bannerBackground = bannerBackground,
                                                     .bannerHidePanel = overlay,
                                                     .screenRoot = screenRoot,
                                                     .popupRoot = popupRoot,
                                                     .floatingText = AddToast,
                                                     .coinFloatingText = AddCoinToast,
                                                     .coinAreaPrefab = AddTemporaryCoinCounter,
                                                     .coinTargetArea = coinTarget});
  // Filled by position, and the first six are all nodes: two of them in the wrong order would
  // compile and put screens or popups on the wrong canvas.
  return {managers, world, canvas, screenRoot, popupRoot, priorityCanvas, ui};
}

}  // namespace tandrel

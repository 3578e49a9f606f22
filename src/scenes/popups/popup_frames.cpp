#include "scenes/popups/popup_frames.h"

namespace tandrel {
namespace {

constexpr float kCenterWidth = 920;
// How far a sheet goes on below its content, so that no gap shows when it overshoots or clears the banner.
constexpr float kSheetSkirt = 600;
constexpr float kCloseInset = 100;
constexpr float kTitleSize = 72;
// The darker strip along the bottom of a header.
constexpr float kHeaderLip = 8;

// The header is the top of a coloured panel that is cut off straight.
void AddHeader(Node& panel, Color color, float radius) {
  Node& header = panel.AddChild("header", Across(Anchor::Top, -kPopupHeaderHeight / 2, kPopupHeaderHeight));
  header.Add<Mask>();
  AddPanel(header, Fill(0, 0, 0, -2 * radius), color, radius);
  AddPanel(header, Across(Anchor::Bottom, kHeaderLip / 2, kHeaderLip), color.Shaded(0.86f));
}

PopupFrame Furnish(BasePopup::View view, const PopupFrameStyle& style, float radius) {
  Node& panel = view.popup;
  AddHeader(panel, style.headerColor, radius);
  const float middle = -kPopupHeaderHeight / 2 + 4;
  Text& title =
      AddLightText(panel, Across(Anchor::Top, middle, 120, 2 * kCloseInset - 10), style.title, kTitleSize);
  Node& content = panel.AddChild("content", Fill(0, kPopupHeaderHeight, 0, 0));
  std::optional<ButtonWidget> close;
  if (style.hasCloseButton) close.emplace(AddCloseButton(panel, Anchor::TopRight, {-kCloseInset, middle}));
  return {view.canvasGroup.GetNode(), view, content, title, close};
}

}  // namespace

BasePopup::View AddPopupShell(Node& popupRoot, std::string name, const Placement& panel, Color backdrop,
                              bool blocksScreen) {
  Node& root = popupRoot.AddChild(std::move(name), Fill());
  auto& group = root.Add<CanvasGroup>(0.0f);
  group.SetTakesTouches(false);
  if (blocksScreen) AddBlocker(root);
  Node& background = AddPanel(root, Fill(), backdrop).GetNode();
  return {.popup = root.AddChild("panel", panel), .background = background, .canvasGroup = group};
}

Node& AddMedallion(Node& parent, const Placement& placement, std::string art, Color color) {
  Node& disc = AddPanel(parent, placement, Theme::kCream.Mixed(color, 0.16f), kFullyRound).GetNode();
  AddImage(disc, Fill(placement.sizeDelta.x * 0.14f), std::move(art));
  return disc;
}

PopupFrame AddSheetFrame(Node& popupRoot, std::string name, const PopupFrameStyle& style) {
  const Placement panel = Across(Anchor::Bottom, style.height, style.height).WithPivot(Anchor::Top);
  const BasePopup::View view = AddPopupShell(
      popupRoot, std::move(name), panel, style.dimsBehind ? Theme::kDim : kTransparent, style.blocksBehind);
  // Then the sheet, skirt and all, must still keep its touches from what lies beneath it.
  if (!style.blocksBehind) AddBlocker(view.popup).SetPlacement(Fill(0, 0, 0, -kSheetSkirt));
  // It starts beneath the header's lip, so that no pale band shows through the header while the sheet fades,
  // and no hairline between the two once it is opaque.
  AddPanel(view.popup, Fill(0, kPopupHeaderHeight - kHeaderLip, 0, -kSheetSkirt), Theme::kCream);
  return Furnish(view, style, Theme::kLargeRadius);
}

PopupFrame AddCenterFrame(Node& popupRoot, std::string name, const PopupFrameStyle& style) {
  const BasePopup::View view =
      AddPopupShell(popupRoot, std::move(name), Centered({0, 0}, {kCenterWidth, style.height}));
  AddCard(view.popup, Fill(0, 2, 0, 0), Theme::kCream, Theme::kLargeRadius);
  return Furnish(view, style, Theme::kLargeRadius);
}

PopupFrame AddBandFrame(Node& popupRoot, std::string name, const PopupFrameStyle& style) {
  const BasePopup::View view =
      AddPopupShell(popupRoot, std::move(name), Across(Anchor::Center, 0, style.height));
  AddCard(view.popup, Fill(), Theme::kCream, 0);
  return Furnish(view, style, 0);
}

}  // namespace tandrel

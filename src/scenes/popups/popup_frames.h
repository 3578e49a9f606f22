#pragma once

#include <optional>
#include <string>
#include <utility>

#include "scenes/widgets.h"
#include "ui/base_popup.h"

// Ready-made frames for the three presentations of a popup:
//
//   const PopupFrame frame = AddSheetFrame(layout.popupRoot, "QuitPopup", {.title = "Quit?", .height = 900});
//   AddParagraph(frame.content, Across(Anchor::Top, -120, 160), "...");
//   auto& popup = frame.Add<QuitPopup>();
namespace tandrel {

// The coloured strip that carries a frame's title and close button.
inline constexpr float kPopupHeaderHeight = 160;

struct PopupFrameStyle {
  std::string title;
  // Of the panel with its header. A sheet whose popup sets its height at each showing leaves it out.
  float height = 1000;
  Color headerColor = Theme::kBlue;
  bool hasCloseButton = true;
  // A sheet that leaves the screen behind it as it is: neither dimmed nor, without `blocksBehind`, out of
  // reach, so that only the sheet itself catches touches.
  bool dimsBehind = true;
  bool blocksBehind = true;
};

struct PopupFrame {
  // Makes `Popup(view, args...)` on the root, and binds the close button to `OnClickCloseButton`.
  template <std::derived_from<BasePopup> Popup, typename... Args>
  Popup& Add(Args&&... args) const {
    Popup& popup = root.Add<Popup>(view, std::forward<Args>(args)...);
    if (close) close->OnClick(popup, [&popup] { static_cast<BasePopup&>(popup).OnClickCloseButton(); });
    return popup;
  }

  // Covers the screen and blocks every touch while the popup shows. What is added to it fades with the popup
  // but does not move with the panel, as suits a coin counter.
  Node& root;
  BasePopup::View view;
  // The panel below its header: 1080 wide in a sheet or a band, 920 in a centre popup.
  Node& content;
  Text& title;
  std::optional<ButtonWidget> close;
};

// A sheet dims the screen with its own backdrop; the other two leave that to the shared overlay.
PopupFrame AddSheetFrame(Node& popupRoot, std::string name, const PopupFrameStyle& style);
PopupFrame AddCenterFrame(Node& popupRoot, std::string name, const PopupFrameStyle& style);
PopupFrame AddBandFrame(Node& popupRoot, std::string name, const PopupFrameStyle& style);

// A picture on a pale disc.
Node& AddMedallion(Node& parent, const Placement& placement, std::string art, Color color);

// For a popup with looks of its own: the hidden root with its blocker and backdrop, and a bare panel.
// The root is the node of the view's canvas group. Without `blocksScreen` the blocker is left out.
BasePopup::View AddPopupShell(Node& popupRoot, std::string name, const Placement& panel,
                              Color backdrop = kTransparent, bool blocksScreen = true);

}  // namespace tandrel

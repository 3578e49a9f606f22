/*
 * Builds a log panel and its toggle button on a canvas under the persistent root, so that both
 * outlive the scene that opened them. The panel has a fixed set of text rows, made here and handed
 * to the console component, which fills them; the button is bound to that component once it
 * exists.
 */
#include "scenes/loading/debug_console_overlay.h"

#include "engine/scene/scene_tree.h"
#include "foundation/debug_console.h"
#include "scenes/widgets.h"

namespace tandrel {
namespace {

constexpr int kLineCount = 8;
constexpr float kLineHeight = 42;
constexpr float kPadding = 20;
// Eight rows of 42 and a padding of 20 above and below: 336 + 40 = 376.
constexpr float kPanelHeight = kLineCount * kLineHeight + 2 * kPadding;
constexpr float kPanelTop = -330;

}  // namespace

// Only the button takes touches, so the game stays playable under the panel.
void ShowDebugConsole() {
  Node& canvas = AddCanvas(SceneTree::Current().PersistentRoot(), "DebugConsole", CanvasKind::System,
                           Layer::kSystem + 50);
  Node& panel =
      AddPanel(canvas, Across(Anchor::Top, kPanelTop, kPanelHeight, kPadding).WithPivot(Anchor::Top),
               Theme::kDim, Theme::kSmallRadius)
          .GetNode();
  // The pointers refer to components owned by the panel's nodes, so they are valid only as long as
  // the canvas lives.
  std::vector<Text*> lines;
  for (int i = 0; i < kLineCount; ++i) {
    // The centre of row i, counted down from the panel's top: -41 for the first and -335 for the
    // last, whose lower edge at -356 leaves the padding of 20.
    const float y = -kPadding - (static_cast<float>(i) + 0.5f) * kLineHeight;
    lines.push_back(
        &AddText(panel, Across(Anchor::Top, y, kLineHeight, kPadding), "", kWhite,
                 {.size = Theme::kTinyText, .minSize = Theme::kTinyText, .align = TextAlign::Left}));
  }
  // Above the panel's right end, where it covers no title of the screens beneath.
  const auto toggle =
      AddTextButton(canvas, "console", At(Anchor::TopRight, {-kPadding - 65, kPanelTop + 45}, {130, 70}),
                    Theme::kInk, "Log");

  auto& console = canvas.Add<DebugConsole>(DebugConsole::View{.panel = panel,
                                                              .lines = std::move(lines),
                                                              .plainColor = kWhite,
                                                              .warningColor = Theme::kGold,
                                                              .errorColor = Theme::kPink});
  toggle.OnClick(console, &DebugConsole::Toggle);
}

}  // namespace tandrel

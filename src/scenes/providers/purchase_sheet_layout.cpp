#include "scenes/providers/purchase_sheet_layout.h"

#include "engine/scene/scene_tree.h"
#include "platform/store/purchase_sheet.h"
#include "scenes/widgets.h"

namespace tandrel {
namespace {

constexpr float kHeight = 900;
constexpr float kTextLeft = 190;

void AddLeftText(Node& parent, const Placement& placement, std::string text, Color color, float size) {
  AddText(parent, placement, std::move(text), color, {.size = size, .align = TextAlign::Left, .wrap = true});
}

// A picture beside a heading and a line or two of text.
void AddEntry(Node& panel, float y, Color color, std::string art, std::string heading, std::string text) {
  Node& box = AddPanel(panel, Across(Anchor::Top, y, 210, Theme::kMargin), color, Theme::kRadius).GetNode();
  AddImage(box, At(Anchor::Left, {100, 0}, {130, 130}), std::move(art));
  AddLeftText(box, Fill(kTextLeft, 36, 32, 108), std::move(heading), Theme::kInk, Theme::kBodyText + 6);
  AddLeftText(box, Fill(kTextLeft, 108, 32, 40), std::move(text), Theme::kMutedInk, Theme::kSmallText);
}

}  // namespace

Future<bool> ShowPurchaseSheet(const ProductDefinition& product) {
  Node& canvas =
      AddCanvas(SceneTree::Current().PersistentRoot(), "Store", CanvasKind::System, Layer::kSystem);
  Node& backdrop = AddBlocker(canvas);
  AddPanel(backdrop, Fill(), Theme::kDim.WithAlpha(0.35f));

  Node& panel = canvas.AddChild("panel", Across(Anchor::Bottom, 0, kHeight).WithPivot(Anchor::Bottom));
  AddPanel(panel, Fill(0, 0, 0, -Theme::kLargeRadius), kWhite, Theme::kLargeRadius);
  AddLeftText(panel, Across(Anchor::Top, -100, 90, Theme::kMargin + 12), "Test Purchase", Theme::kInk,
              Theme::kHeadingText + 6);
  const ButtonWidget close = AddCloseButton(panel, Anchor::TopRight, {-100, -100});
  AddEntry(panel, -295, Theme::kLilac.Mixed(kWhite, 0.5f), "app_icon", product.title,
           "Listed at " + product.listPrice + " USD");
  AddEntry(panel, -529, Theme::kGreen.Mixed(kWhite, 0.85f), "shield", "You will not be charged",
           "This is only a test. It costs nothing.");
  const auto accept = AddTextButton(panel, "accept", Across(Anchor::Bottom, 140, 156, Theme::kMargin),
                                    Theme::kBlue, "Confirm Test Purchase");

  auto& sheet = canvas.Add<PurchaseSheet>(PurchaseSheet::View{
      .group = canvas.Add<CanvasGroup>(), .backdrop = backdrop.Add<CanvasGroup>(), .panel = panel});
  accept.OnClick(sheet, [&sheet] { sheet.Answer(true); });
  close.OnClick(sheet, [&sheet] { sheet.Answer(false); });
  return sheet.answer;
}

}  // namespace tandrel

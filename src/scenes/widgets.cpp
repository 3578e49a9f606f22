/*
 * Builds the shared pieces of the screens out of nodes, panels, texts and images. The simple
 * functions add one child with one component; the richer ones are stacked from them. The card-like
 * buttons all go through `AddCardButton`, which nests a card and a face inside the button's node,
 * and their labels and icons are sized from the face. Sizes are mostly shares of a height, so a
 * button keeps its proportions at any size, and `IsPale` decides which colours go with a light
 * background.
 */
#include "scenes/widgets.h"

#include <algorithm>

#include "engine/ui/layout_group.h"
#include "foundation/button_animation.h"

namespace tandrel {
namespace {

constexpr int kSunburstRays = 14;
constexpr float kCloseButtonSize = 104;
constexpr float kFieldPadding = 32;

// A button's parts, as shares of its height.
constexpr float kButtonRadius = 0.36f;
constexpr float kButtonLip = 0.08f;
constexpr float kGlossInset = 0.06f;
constexpr float kGlossHeight = 0.38f;
// As shares of the height of its face.
constexpr float kLabelSize = 0.45f;
constexpr float kLabelMargin = 0.22f;
constexpr float kIconSize = 0.6f;
constexpr float kIconGap = 0.14f;

// The darkest channel decides. White and `kLilac` (about 0.87 in green) are pale, while `kGold` is
// not, as its blue is only 0.2. The lip, the gloss, and the colour and shadow of labels all hang
// on this answer.
bool IsPale(Color color) {
  return std::min({color.r, color.g, color.b}) > 0.8f;
}

// The lip of a pale card is a soft grey; that of a coloured one, a deeper tone.
float LipShade(Color color) {
  return IsPale(color) ? 0.87f : 0.8f;
}

void AddShadow(Text& text, Color color) {
  text.SetShadow(color, {0, -text.Style().size * 0.06f});
}

// `height` is that of the whole button, lip included. At 184 the inset is about 11 and the gloss
// 70 high, so its centre lies 46 below the top of the face. Taking the inset off the radius keeps
// its corners parallel to the button's.
void AddGloss(Node& face, float height, float radius) {
  const float inset = height * kGlossInset;
  const float glossHeight = height * kGlossHeight;
  face.AddChild("Gloss", Across(Anchor::Top, -inset - glossHeight / 2, glossHeight, inset * 1.6f))
      .Add<Panel>(kWhite.WithAlpha(0.26f),
                  PanelStyle{.radius = radius - inset, .bottomColor = kWhite.WithAlpha(0.3f)});
}

// `shrinking` is what gives way under the finger.
Button& MakePressable(Node& node, Node& shrinking) {
  // The button sits on the outer node and only the inner one shrinks, so the node that is pressed
  // keeps its size under the finger.
  Button& button = node.Add<Button>();
  node.Add<ButtonAnimation>(&shrinking);
  return button;
}

ButtonWidget AddCardButton(Node& parent, std::string name, const Placement& placement, Color color,
                           bool isRound) {
  Node& node = parent.AddChild(std::move(name), placement);
  const float height = node.Height();
  // The cap of 15 keeps tall buttons from growing a thick lip. A height of 184 gives 14.72, just
  // below it; from 187.5 up the lip stays at 15.
  const float lip = std::min(height * kButtonLip, Theme::kLip * 1.25f);
  const float radius = isRound ? kFullyRound : std::min(height * kButtonRadius, Theme::kLargeRadius);

  Node& card = node.AddChild("Card", Fill());
  card.Add<Panel>(color, PanelStyle{.radius = radius, .lip = lip, .lipShade = LipShade(color)});
  Node& face = card.AddChild("Face", Fill(0, 0, 0, lip));
  // A white gloss would hardly show on a pale face, and its straight band does not suit a round
  // one.
  if (!isRound && !IsPale(color)) AddGloss(face, height, radius);
  // The card is what shrinks, and the face is its child, so labels and icons on the face shrink
  // along with it.
  return {node, MakePressable(node, card), face};
}

}  // namespace

Text& AddText(Node& parent, const Placement& placement, std::string text, Color color, TextStyle style) {
  return parent.AddChild("Text", placement).Add<Text>(std::move(text), color, style);
}

Text& AddText(Node& parent, const Placement& placement, std::string text, Color color, float size) {
  return AddText(parent, placement, std::move(text), color, TextStyle{.size = size});
}

Text& AddLightText(Node& parent, const Placement& placement, std::string text, float size) {
  Text& added = AddText(parent, placement, std::move(text), kWhite, size);
  AddShadow(added, Theme::kShadow);
  return added;
}

Text& AddParagraph(Node& parent, const Placement& placement, std::string text, float size) {
  return AddText(parent, placement, std::move(text), Theme::kMutedInk, {.size = size, .wrap = true});
}

Image& AddImage(Node& parent, const Placement& placement, std::string art, Color tint) {
  // The name is copied for the node here and moved into the sprite only afterwards. An empty name
  // gives an image with an empty sprite, for callers that choose the picture later.
  Node& node = parent.AddChild(art, placement);
  return node.Add<Image>(art.empty() ? Sprite{} : Sprite::Art(std::move(art)), tint);
}

Panel& AddPanel(Node& parent, const Placement& placement, Color color, float radius) {
  return parent.AddChild("Panel", placement).Add<Panel>(color, PanelStyle{.radius = radius});
}

Panel& AddCard(Node& parent, const Placement& placement, Color color, float radius) {
  return parent.AddChild("Card", placement)
      .Add<Panel>(color, PanelStyle{.radius = radius, .lip = Theme::kLip, .lipShade = LipShade(color)});
}

Panel& AddGradient(Node& parent, const Placement& placement, Theme::Gradient gradient) {
  return parent.AddChild("Gradient", placement)
      .Add<Panel>(gradient.top, PanelStyle{.bottomColor = gradient.bottom});
}

Node& AddPageBackground(Node& parent) {
  constexpr Color kCloud = kWhite.WithAlpha(0.5f);
  Node& page = AddGradient(parent, Fill(), Theme::kPage).GetNode();
  AddImage(page, At(Anchor::TopLeft, {110, -650}, {360, 150}), "cloud", kCloud);
  AddImage(page, At(Anchor::TopRight, {-80, -575}, {264, 110}), "cloud", kCloud);
  // A centre 300 above the bottom and a height of 600 rest the hills exactly on the lower edge,
  // whatever the height of the screen.
  AddImage(page, Across(Anchor::Bottom, 300, 600), "hills");
  return page;
}

Node& AddSunburst(Node& parent, const Placement& placement, float alpha) {
  Node& node = parent.AddChild("Sunburst", placement);
  node.Add<Rays>(kWhite.WithAlpha(alpha), kSunburstRays);
  return node;
}

Node& AddBlocker(Node& parent) {
  Node& node = parent.AddChild("Blocker", Fill());
  node.Add<TouchTarget>();
  return node;
}

// Without a lip there is no card, so the face itself is what shrinks.
ButtonWidget AddBareButton(Node& parent, std::string name, const Placement& placement) {
  Node& node = parent.AddChild(std::move(name), placement);
  Node& face = node.AddChild("Face", Fill());
  return {node, MakePressable(node, face), face};
}

ButtonWidget AddButton(Node& parent, std::string name, const Placement& placement, Color color) {
  return AddCardButton(parent, std::move(name), placement, color, false);
}

TextButtonWidget AddTextButton(Node& parent, std::string name, const Placement& placement, Color color,
                               std::string label, std::string icon) {
  const ButtonWidget widget = AddButton(parent, std::move(name), placement, color);
  // All measures below come from the face, without the lip. A button 184 high has a face of about
  // 169, which gives a label of 76 and an icon of 102.
  const float height = widget.face.Height();
  const float margin = height * kLabelMargin;
  Node& row = widget.face.AddChild("Row", Fill(margin, 0, margin, 0));
  // Kept in a variable because `icon` is moved away below, while the label and the row still
  // depend on the answer.
  const bool hasIcon = !icon.empty();
  if (hasIcon) {
    // The plain white icons need the label's colour to be seen on a pale button.
    const Color tint = IsPale(color) && icon.starts_with("icon_") ? Theme::kInk : kWhite;
    AddImage(row, Centered({0, 0}, Vec2{height * kIconSize}), std::move(icon), tint);
  }

  // Beside an icon the label starts with no width and is fitted to its text below; alone it takes
  // the whole row. `kHeroText` caps its size on very tall buttons.
  Text& text = AddText(row, hasIcon ? Centered({0, 0}, {0, height}) : Fill(), std::move(label),
                       IsPale(color) ? Theme::kInk : kWhite, std::min(height * kLabelSize, Theme::kHeroText));
  if (!IsPale(color)) AddShadow(text, color.Shaded(0.62f).WithAlpha(0.55f));
  if (hasIcon) {
    // The label may take what the icon and the gap leave of the row. A button of 480 by 148 has a
    // row of about 420, of which some 319 remain for the text.
    text.GetNode().Add<FitToText>(row.Width() - height * (kIconSize + kIconGap));
    // The icon was added before the text, so it comes first in the row.
    row.Add<StackLayout>(StackSettings{.axis = Axis::Horizontal, .spacing = height * kIconGap});
  }
  return {widget, text};
}

ButtonWidget AddIconButton(Node& parent, std::string name, const Placement& placement, Color color,
                           std::string icon, Color iconTint) {
  const ButtonWidget widget = AddButton(parent, std::move(name), placement, color);
  AddImage(widget.face, Fill(widget.face.Height() * 0.18f), std::move(icon), iconTint);
  return widget;
}

ButtonWidget AddCloseButton(Node& parent, Vec2 anchor, Vec2 position) {
  // Taller by its lip, so that its face is a circle.
  const Vec2 size{kCloseButtonSize * (1 - kButtonLip), kCloseButtonSize};
  // The width of 95.68 equals the height of 104 less a lip of 8.32. This holds only while the lip
  // stays below the cap in `AddCardButton`, so a close button higher than 187.5 would no longer
  // have a circular face.
  const ButtonWidget widget = AddCardButton(parent, "close", At(anchor, position, size), Theme::kRed, true);
  AddImage(widget.face, Fill(size.x * 0.23f), "icon_close");
  widget.button.padding = 20;
  return widget;
}

Slider& AddProgressBar(Node& parent, const Placement& placement, Color fill, Color track) {
  Node& node = AddPanel(parent, placement, track, kFullyRound).GetNode();
  // Added first, so that whatever a caller puts on the slider's node, such as a count, lies above
  // the fill.
  Node& bar = node.AddChild("Fill", Fill());
  bar.Add<Panel>(fill, PanelStyle{.radius = kFullyRound, .shrinksToDisc = true});
  return node.Add<Slider>(bar);
}

ScrollView& AddScrollList(Node& parent, const Placement& placement, float spacing, float padding) {
  Node& node = parent.AddChild("ScrollList", placement);
  node.Add<Mask>();
  // The content starts without height and takes that of its children. With its pivot at the top it
  // grows downwards, and the first entry stays in place.
  Node& content = node.AddChild("Content", Across(Anchor::Top, 0, 0).WithPivot(Anchor::Top));
  content.Add<StackLayout>(StackSettings{.spacing = spacing,
                                         .padding = {.top = padding, .bottom = padding},
                                         .alignment = Anchor::Top,
                                         .fitsContent = true});
  return node.Add<ScrollView>(content);
}

TextField& AddTextField(Node& parent, std::string name, const Placement& placement, std::string placeholder,
                        TextField::Settings settings) {
  Node& node = parent.AddChild(std::move(name), placement);
  node.Add<Panel>(kWhite, PanelStyle{.radius = Theme::kSmallRadius});
  node.AddChild("Outline", Fill())
      .Add<Panel>(Theme::kLilac.Mixed(Theme::kFaintInk, 0.4f),
                  PanelStyle{.radius = Theme::kSmallRadius, .stroke = 5});

  // A single line is centred vertically and gets no padding above or below, which leaves the mask
  // clear of tall letters. Several lines start at the top and need the 24 to stay off the outline.
  const float verticalPadding = settings.isMultiline ? kFieldPadding * 0.75f : 0;
  Node& window =
      node.AddChild("Window", Fill(kFieldPadding, verticalPadding, kFieldPadding, verticalPadding));
  window.Add<Mask>();
  const TextStyle style{.size = Theme::kBodyText,
                        .align = TextAlign::Left,
                        .verticalAlign = settings.isMultiline ? VerticalAlign::Top : VerticalAlign::Middle,
                        .wrap = settings.isMultiline};
  // The margins keep the mask off letters that reach beyond their place, and the caret off the placeholder.
  Text& hint = AddText(window, Fill(16, 0, 4, 0), std::move(placeholder), Theme::kFaintInk, style);
  Text& text = AddText(window, Fill(4, 0, 4, 0), "", Theme::kInk, style);
  // As high as the type size, and inside the window, so that it is clipped together with the text.
  Node& caret = AddPanel(window, Centered({0, 0}, {5, style.size}), Theme::kBlue, kFullyRound).GetNode();
  return node.Add<TextField>(TextField::View{.text = text, .placeholder = hint, .caret = caret}, settings);
}

Toast& AddToast(Node& parent) {
  Node& node = parent.AddChild("Toast");
  CanvasGroup& group = node.Add<CanvasGroup>();
  // Added before the text, so that it lies behind it.
  Node& backdrop = AddPanel(node, {}, Theme::kInk.WithAlpha(0.94f), Theme::kLargeRadius).GetNode();
  Text& text = AddText(node, {}, "", kWhite, {.size = Theme::kBodyText, .wrap = true});
  return node.Add<Toast>(Toast::View{.text = text, .group = group, .backdrop = &backdrop});
}

ParticleSettings SparkleBurst(Color color) {
  // Sparkles are listed twice to outnumber the white stars. Each particle starts at 0.4 of its
  // size, is full-grown after a fifth of its life and then shrinks to nothing.
  return {.sprites = {Sprite::Art("sparkle"), Sprite::Art("sparkle"), Sprite::Art("star_white")},
          .colors = {color, color, color.Mixed(kWhite, 0.6f)},
          .burst = 16,
          .duration = 0.1s,
          .lifetime = {0.45f, 0.8f},
          .size = {30, 64},
          .speed = {350, 900},
          .spin = {-180, 180},
          .drag = 4.5f,
          .sizeOverLife = {{{0, 0.4f}, {0.2f, 1}, {1, 0, -2, 0}}}};
}

ParticleSettings ConfettiBurst() {
  // The directions spread 55 degrees to either side of straight up, and gravity brings the pieces
  // down again. They stay opaque for three quarters of their life, then fade. Callers may change
  // the returned settings, as the win screen does for its cannons.
  return {
      .sprites = {Sprite::Art("confetti")},
      .colors = {Theme::kGold, Theme::kPink, Theme::kSky, Theme::kGreen, Theme::kOrange, Theme::kSoftViolet},
      .burst = 90,
      .duration = 0.1s,
      .area = {160, 40},
      .lifetime = {1.8f, 2.8f},
      .size = {30, 50},
      .speed = {700, 2600},
      .direction = {35, 145},
      .spin = {-320, 320},
      .flutters = true,
      .gravity = {0, -1300},
      .drag = 2.4f,
      .alphaOverLife = {{{0.75f, 1}, {1, 0}}}};
}

}  // namespace tandrel

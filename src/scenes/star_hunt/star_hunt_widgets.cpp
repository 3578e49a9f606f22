#include "scenes/star_hunt/star_hunt_widgets.h"

namespace tandrel {
namespace {

// As shares of the star's size.
struct Glint {
  Vec2 position;
  float size;
};
constexpr Glint kGlints[]{
    {{-0.62f, 0.34f}, 0.2f}, {{0.5f, 0.46f}, 0.14f}, {{0.66f, -0.2f}, 0.22f}, {{-0.56f, -0.32f}, 0.12f}};

}  // namespace

GiftBoxSprites GiftBoxes() {
  return {Sprite::Art("gift_blue"), Sprite::Art("gift"), Sprite::Art("gift_green"), Sprite::Art("gift_gold")};
}

StepBarWidget AddStepBar(Node& parent, const Placement& placement) {
  Node& node = parent.AddChild("StepBar", placement);
  const float height = node.Height();
  const Vec2 iconSize{height * 1.8f};
  AddPanel(node, Fill(), kWhite, kFullyRound);
  const float rim = height * 0.1f;
  // It stops short of the ends, where the icons would hide its first and last stars.
  Slider& bar = AddProgressBar(node, Fill(height * 0.2f, rim, height * 0.3f, rim), Theme::kGold);
  Text& progress = AddText(node, Fill(height, 0, height, 0), "", Theme::kInk, height * 0.64f);

  Node& badge = AddImage(node, At(Anchor::Left, {-rim, 2}, iconSize), "star").GetNode();
  Image& gift = AddImage(node, At(Anchor::Right, {rim, height * 0.14f}, iconSize * 0.92f), "");
  // It hangs under the gift, clear of whatever the gift's art shows in its lower corner (the doubler's x2).
  const Vec2 tagSize = Vec2{1.45f, 0.64f} * height;
  Node& tag = AddPanel(gift.GetNode(), At(Anchor::Bottom, {0, height * 0.03f - tagSize.y / 2}, tagSize),
                       Theme::kInk, kFullyRound)
                  .GetNode();
  Text& amount = AddText(tag, Fill(8, 0, 8, 0), "", kWhite, height * 0.52f);
  return {{bar, progress, gift, amount}, badge};
}

Text& AddCountDown(Node& parent, const Placement& placement) {
  Node& pill = AddPanel(parent, placement, Theme::kShadow, kFullyRound).GetNode();
  const float height = pill.Height();
  AddImage(pill, At(Anchor::Left, {height * 0.4f, 3}, Vec2{height * 1.15f}), "clock");
  return AddText(pill, Fill(height, 0, height * 0.3f, 0), "", kWhite, height * 0.66f);
}

void AddShiningStar(Node& parent, const Placement& placement) {
  Node& node = parent.AddChild("ShiningStar", placement);
  const float size = node.Height();
  AddImage(node, Fill(-size * 0.6f), "glow", Theme::kCream.WithAlpha(0.7f));
  for (const Glint& glint : kGlints) {
    AddImage(node, Centered(glint.position * size, Vec2{glint.size * size}), "sparkle");
  }
  AddImage(node, Fill(), "star");
}

}  // namespace tandrel

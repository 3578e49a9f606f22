#include "scenes/rewards/coin_counter.h"

#include "ui/rewards/coin_area_controller.h"

namespace tandrel {
namespace {

constexpr Vec2 kSize{360, 100};
constexpr float kPlusRoom = 70;

ParticleSettings LandingSparkles() {
  return {.sprites = {Sprite::Art("sparkle")},
          .colors = {Theme::kGold, kWhite},
          .rate = 30,
          .duration = 0.3s,
          .lifetime = {0.3f, 0.5f},
          .size = {26, 48},
          .speed = {140, 260},
          .sizeOverLife = {{{0, 1}, {1, 0}}}};
}

CoinAreaController::View AddLooks(Node& face, float rightRoom) {
  AddCard(face, Fill(0, 0, 0, -8), kWhite, kSize.y / 2).style.lip = 8;
  Text& coins = AddText(face, Fill(104, 0, rightRoom + 22, 0), "", Theme::kInk, Theme::kBodyText + 4);
  Node& coin = AddImage(face, At(Anchor::Left, {52, 0}, {88, 88}), "coin").GetNode();
  return {.coinText = coins,
          .coinImage = coin,
          .addedCoinParticle = coin.AddChild("sparkles").Add<ParticleEffect>(LandingSparkles())};
}

// Left-aligned with its neighbours whatever its width.
Placement InTheCorner(float width) {
  return At(Anchor::TopLeft, {Theme::kMargin + width / 2, -100}, {width, kSize.y});
}

}  // namespace

CoinCounterWidget AddCoinCounter(Node& parent) {
  const ButtonWidget button = AddBareButton(parent, "shop", InTheCorner(kSize.x));
  const CoinAreaController::View view = AddLooks(button.face, kPlusRoom);
  Panel& plus = AddPanel(button.face, At(Anchor::Right, {-50, 0}, {66, 66}), Theme::kGreen, kFullyRound);
  AddImage(plus.GetNode(), Fill(14), "icon_plus");
  return {button, button.node.Add<CoinAreaController>(view, true)};
}

CoinAreaController& AddPlainCoinCounter(Node& parent) {
  Node& node = parent.AddChild("coins", InTheCorner(kSize.x - kPlusRoom));
  return node.Add<CoinAreaController>(AddLooks(node, 0), false);
}

CoinAreaController& AddTemporaryCoinCounter(Node& parent) {
  Node& node = parent.AddChild("coins", Centered({0, 0}, {kSize.x - kPlusRoom, kSize.y}));
  return node.Add<CoinAreaController>(AddLooks(node, 0), false);
}

}  // namespace tandrel

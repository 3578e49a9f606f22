#include "scenes/rewards/reward_layout.h"

#include "scenes/common_managers.h"
#include "scenes/widgets.h"
#include "ui/rewards/ui_animation_manager.h"

namespace tandrel {
namespace {

constexpr Vec2 kBadgeSize{156, 156};

ParticleSettings CoinStream() {
  return {.sprites = {Sprite::Art("coin")},
          .duration = 0.7s,
          .area = {120, 120},
          .lifetime = {0.9f, 1.1f},
          .size = {92, 112},
          .speed = {500, 1100},
          .drag = 4,
          .sizeOverLife = {{{0, 0.2f}, {0.2f, 1}, {1, 0.75f}}}};
}

ParticleSettings PlayButtonSparkles() {
  ParticleSettings sparkles = SparkleBurst();
  sparkles.area = {560, 120};
  return sparkles;
}

Prefab<ParticleEffect> EffectPrefab(ParticleSettings settings) {
  return [settings = std::move(settings)](Node& parent) -> ParticleEffect& {
    return parent.AddChild("effect").Add<ParticleEffect>(settings);
  };
}

UIAnimationManager::BadgePrefab BadgePrefab(std::string art) {
  return [art = std::move(art)](Node& parent) {
    Node& node = parent.AddChild("badge", Centered({0, 0}, kBadgeSize));
    return RewardBadge{node, node.Add<CanvasGroup>(), AddBadgeLooks(node, art).count};
  };
}

}  // namespace

BadgeLooks AddBadgeLooks(Node& parent, std::string art) {
  AddImage(parent, Fill(-110), "glow");
  Image& icon = AddImage(parent, Fill(), std::move(art));
  Node& pill = AddPanel(parent, At(Anchor::Bottom, {0, -26}, {132, 68}), Theme::kInk, kFullyRound).GetNode();
  return {icon, AddText(pill, Fill(14, 0, 14, 0), "", kWhite, Theme::kBodyText + 6)};
}

void BuildRewardAnimations(const MainLayout& layout, Node& playButton) {
  AddManager<UIAnimationManager>(layout.managers,
                                 UIAnimationManager::View{
                                     .coinParticlePrefab = EffectPrefab(CoinStream()),
                                     .shuffleIconPrefab = BadgePrefab("shuffle_booster"),
                                     .hintIconPrefab = BadgePrefab("hint"),
                                     .doublerIconPrefab = BadgePrefab("star_doubler"),
                                     .boosterParticle = EffectPrefab(SparkleBurst()),
                                     .playButtonParticle = EffectPrefab(PlayButtonSparkles())(playButton),
                                 });
}

}  // namespace tandrel

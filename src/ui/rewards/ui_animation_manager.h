#pragma once

#include <string>

#include "engine/scene/object_pool.h"
#include "foundation/singleton.h"

namespace tandrel {

class CanvasGroup;
class CoinAreaController;
class ParticleEffect;
class Text;

// A booster or doubler with its count, as it pops up when it is granted.
struct RewardBadge {
  Node& node;
  CanvasGroup& group;
  Text& count;
};

// The way of a badge or a label that jumps up, wobbles, hangs for a moment and drifts away.
struct RisePath {
  Vec2 start;
  Vec2 peak;
  // Its scale at the peak, and right after it.
  Vec2 stretch;
  Vec2 squash;
  float restScale = 1;
  // It sinks a little from the peak together with the squash, or else as it settles after it.
  bool sinksWithSquash = false;
};

// Shows rewards that are already in the stored totals. It grants nothing.
class UIAnimationManager : public Singleton<UIAnimationManager> {
 public:
  using BadgePrefab = std::function<RewardBadge(Node& parent)>;

  struct View {
    Prefab<ParticleEffect> coinParticlePrefab;
    BadgePrefab shuffleIconPrefab;
    BadgePrefab hintIconPrefab;
    BadgePrefab doublerIconPrefab;
    Prefab<ParticleEffect> boosterParticle;
    ParticleEffect& playButtonParticle;
  };

  struct Boosters {
    int hints = 0;
    int shuffles = 0;
    int doublerMinutes = 0;
  };

  explicit UIAnimationManager(View view) : view(std::move(view)) {}

  // Blocks input until everything has been shown: first the coins, then the badges.
  Task<> ClaimBundleAnimation(int addedCoin, int booster1Count, int booster2Count, int doubler);

  // The pieces of a claim, for those that are put together differently. None of them blocks input.

  // Flies coins into the counter in use, which counts up to the stored total. Where there is no counter, a
  // temporary one comes and goes.
  Task<> StreamCoins(int addedCoin, Ref<Node> canvas);
  // In a level: the badges rise and fade. Ends just before they are gone; doublers are not shown.
  Task<> RaiseBadges(Boosters boosters, Ref<Node> canvas, bool sinkWithSquash = false);
  // At home: the badges pop up, stay for `hold` and fly into the play button.
  Task<> FlyBadgesToPlayButton(Boosters boosters, Seconds hold);
  // Destroys the node at the end.
  static void RiseAndFade(Node& node, CanvasGroup& group, const RisePath& path);
  // A coin stream that has not started yet.
  ParticleEffect& CreateCoinParticle(Node& parent) const { return view.coinParticlePrefab(parent); }

  // In particles a second.
  static float CoinStreamRate(int addedCoin);

 private:
  Tween FlyBadge(const BadgePrefab& prefab, std::string count, float side, Seconds hold);

  View view;
};

}  // namespace tandrel

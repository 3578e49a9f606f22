#pragma once

#include "engine/scene/object_pool.h"
#include "foundation/singleton.h"

namespace tandrel {

class CanvasGroup;
class ParticleEffect;
class Text;

// Shows the stars of a won level in the middle of the screen, and flies them into the card's badge.
class StarFlight : public Singleton<StarFlight> {
 public:
  struct BigStar {
    Node& node;
    // Shown once the star has popped.
    Node& shine;
    Text& count;
  };
  struct View {
    std::function<BigStar(Node& parent)> star;
    Prefab<ParticleEffect> starParticlePrefab;
    // Dims the screen behind the big star.
    CanvasGroup& starBG;
    Node& starHuntBadge;
    ParticleEffect& starClaimAnimation;
  };

  explicit StarFlight(View view) : view(std::move(view)) {}

  // Ends when the last flying star has arrived.
  Task<> PlayStarEarnedAnimation(int starCount);

 private:
  Task<> PlayStarFlyParticle(int starCount);
  void OnStarArrived();

  View view;
};

}  // namespace tandrel

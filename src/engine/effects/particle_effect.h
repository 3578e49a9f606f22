#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/draw/sprite.h"
#include "engine/ui/graphic.h"

namespace tandrel {

// Each particle draws its own value from the range.
struct FloatRange {
  float min = 0;
  float max = 0;
};

struct ParticleSettings {
  // Each particle picks one of each.
  std::vector<Sprite> sprites{};
  std::vector<Color> colors{kWhite};
  // `burst` particles at the start, and `rate` a second for `duration`.
  int burst = 0;
  float rate = 0;
  Seconds duration = 1s;
  bool isLooping = false;
  // Plays each time its node is activated.
  bool playsOnEnable = false;
  // The size of the box around the node's pivot in which particles are born.
  Vec2 area{0};
  // In seconds.
  FloatRange lifetime{1, 1};
  FloatRange size{40, 40};
  FloatRange speed{0, 0};
  // In degrees; 90 is up.
  FloatRange direction{0, 360};
  // In degrees a second. A particle that spins also starts at a random angle.
  FloatRange spin{0, 0};
  // Turns over like a falling scrap of paper.
  bool flutters = false;
  Vec2 gravity{0};
  // The share of its speed that a particle loses in a second, continuously.
  float drag = 0;
  // Size and alpha over a particle's life, from 0 to 1; constant when empty.
  AnimationCurve sizeOverLife{};
  AnimationCurve alphaOverLife{};
  // Particles stay where they are when the node moves, as a trail does.
  bool leavesTrail = false;
};

class ParticleEffect : public Graphic {
 public:
  explicit ParticleEffect(ParticleSettings settings);

  // Starts emitting from the beginning; particles in flight fly on.
  void Play();
  // Stops emitting; particles in flight fly on. Deactivating the node removes them.
  void Stop();
  // Whether it is still emitting.
  bool IsPlaying() const;
  int ParticleCount() const { return static_cast<int>(particles.size()); }
  // In world coordinates if it leaves a trail, else in its node's.
  Vec2 ParticlePosition(int index) const;

  void Draw(Painter& painter) override;

  ParticleSettings settings;
  // Particles are drawn towards it ever more strongly, and each ends its life exactly there. If it is
  // destroyed, they fly to where it was.
  Ref<Node> attractor;
  Event<> onParticleFinished;
  // When emission is over and the last particle has finished.
  Event<> onLastParticleFinished;

 private:
  struct Particle {
    // Of its free flight, which an attractor bends but doesn't change.
    Vec2 position;
    Vec2 velocity;
    float age;
    float lifetime;
    float size;
    float angle;
    float spin;
    // From -1 to 1. It varies the swoop and the flutter.
    float quirk;
    std::size_t sprite;
    Color color;
  };
  struct Emission {
    Seconds elapsed{0};
    double streamOwed = 0;
    int streamed = 0;
    int bursts = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  // Late, so that trails and flights follow what the frame's tweens have moved.
  void LateUpdate() override;
  void Fly(float frameTime);
  void Emit(Seconds frameTime);
  void AddParticle();

  std::vector<Particle> particles;
  std::optional<Emission> emission;
  // In world coordinates.
  std::optional<Vec2> goal;
  // From `Play` until the last particle has finished.
  bool isBusy = false;
};

}  // namespace tandrel

/*
 * Simulates and draws short-lived sprites. `Play` sets up an emission, and from then on each
 * `LateUpdate` moves the particles, removes the finished ones, adds new ones and only then calls
 * the handlers. An attractor never touches the simulated positions: `ParticlePosition` bends the
 * free flight towards the goal whenever it is asked. The emission can end long before `isBusy`
 * does, which stays set until the last particle is gone.
 */
#include "engine/effects/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/draw/painter.h"

namespace tandrel {
namespace {

// Keeps rounding from costing a particle.
constexpr double kTolerance = 1e-4;
// How far a flight to an attractor bows sideways at most, as a share of its length.
constexpr float kSwoop = 0.14f;
// Above zero, because age is divided by lifetime.
constexpr float kShortestLife = 0.001f;
// In radians a second.
constexpr float kFlutterSpeed = 9;

float Sample(FloatRange range) {
  return Random::Shared().Range(range.min, range.max);
}

float OverLife(const AnimationCurve& curve, float life) {
  return curve.keys.empty() ? 1 : std::max(curve.Evaluate(life), 0.0f);
}

// Next to nothing at first, so that the burst is seen; then a rush, and a short landing.
float Pull(float life) {
  // At half of its life a particle has covered about 16% of the way (0.0625 * 2.5), at 0.8 about
  // 70%, and at 1 all of it.
  const float late = life * life;
  return late * late * (3 - 2 * late);
}

}  // namespace

ParticleEffect::ParticleEffect(ParticleSettings settings) : settings(std::move(settings)) {}

void ParticleEffect::Play() {
  // Without an attractor, an old goal is kept while particles are in flight, since dropping it
  // would make them jump back to their free paths.
  if (attractor) {
    goal = attractor->WorldPosition();
  } else if (particles.empty()) {
    goal.reset();
  }
  emission = Emission{};
  isBusy = true;
}

void ParticleEffect::Stop() {
  emission.reset();
}

bool ParticleEffect::IsPlaying() const {
  return emission.has_value();
}

Vec2 ParticleEffect::ParticlePosition(int index) const {
  const Particle& particle = particles.at(index);
  if (!goal) return particle.position;
  const Vec2 target = settings.leavesTrail ? *goal : GetNode().WorldTransform().Inverse()(*goal);
  const Vec2 way = target - particle.position;
  const float pull = Pull(particle.age / particle.lifetime);
  // The bow is zero at both ends and widest at half the pull, so the landing stays exact. The sign
  // of the quirk picks the side: a way of 300 with a quirk of 1 bows by 42.
  const float bow = 4 * pull * (1 - pull) * kSwoop * particle.quirk;
  return particle.position + way * pull + Vec2{-way.y, way.x} * bow;
}

void ParticleEffect::Draw(Painter& painter) {
  if (particles.empty() || settings.sprites.empty() || settings.size.max <= 0) return;
  if (settings.leavesTrail) painter.UseWorldCoordinates();
  for (int i = 0; i < ParticleCount(); ++i) {
    const Particle& particle = particles[i];
    const float life = particle.age / particle.lifetime;
    // All share one rasterised picture, at the largest size.
    Vec2 scale{particle.size / settings.size.max * OverLife(settings.sizeOverLife, life)};
    if (settings.flutters) {
      // A negative cosine shows the sprite upside down, as if turned over. The quirk shifts the
      // phase and varies the speed from 6 to 12 radians a second.
      scale.y *= std::cos((particle.age + particle.quirk) * kFlutterSpeed * (1 + particle.quirk / 3));
    }
    Color tint = particle.color * GetColor();
    tint.a *= std::min(OverLife(settings.alphaOverLife, life), 1.0f);
    painter.DrawSprite(settings.sprites[particle.sprite % settings.sprites.size()], ParticlePosition(i),
                       Vec2{settings.size.max}, particle.angle, tint, scale);
  }
}

void ParticleEffect::OnEnable() {
  if (settings.playsOnEnable) Play();
}

// Particles removed here don't count as finished, so neither event fires for them.
void ParticleEffect::OnDisable() {
  Stop();
  particles.clear();
  isBusy = false;
}

void ParticleEffect::LateUpdate() {
  if (!isBusy) return;
  if (attractor) goal = attractor->WorldPosition();
  // Flying comes before emitting, so new particles are first drawn at age 0, where they were born.
  Fly(static_cast<float>(Time::Delta().count()));
  auto finished = std::erase_if(particles, [](const Particle& each) { return each.age >= each.lifetime; });
  if (emission) Emit(Time::Delta());

  // A handler may hide or destroy the effect, which ends its business.
  for (; finished > 0 && isBusy; --finished) RunGuarded("a particle's handler", onParticleFinished);
  // `isBusy` is cleared before the handler runs, so a handler that calls `Play` sets it again for
  // good.
  if (!emission && particles.empty() && std::exchange(isBusy, false)) onLastParticleFinished();
}

void ParticleEffect::Fly(float frameTime) {
  // Exponential, so that two short frames brake as much as one long one.
  const float speedKept = std::exp(-settings.drag * frameTime);
  for (Particle& particle : particles) {
    particle.velocity = (particle.velocity + settings.gravity * frameTime) * speedKept;
    particle.position += particle.velocity * frameTime;
    particle.angle += particle.spin * frameTime;
    particle.age += frameTime;
  }
}

void ParticleEffect::Emit(Seconds frameTime) {
  // The first call always bursts. A looping effect of 2 seconds bursts again once 2, 4 and 6
  // seconds have elapsed, at most once a frame.
  if (emission->bursts == 0 || (settings.isLooping && settings.duration > 0s &&
                                emission->elapsed >= settings.duration * emission->bursts)) {
    ++emission->bursts;
    for (int i = 0; i < settings.burst; ++i) AddParticle();
  }

  emission->elapsed += frameTime;
  emission->streamOwed += settings.rate * frameTime.count();
  const bool isOver = !settings.isLooping && emission->elapsed >= settings.duration;
  // Rounding up lets the first particle of the stream out at once: at 10 a second, a frame of
  // 0.016 s owes 0.16, which makes 1.
  double due = std::ceil(emission->streamOwed - kTolerance);
  if (!settings.isLooping) {
    // A single run emits a fixed number whatever the frame times: 10 a second for 0.25 s makes 2.
    // With a duration of 0 only the burst remains.
    const double total = std::floor(settings.rate * settings.duration.count() + kTolerance);
    due = isOver ? total : std::min(due, total);
  }
  for (; emission->streamed < due; ++emission->streamed) AddParticle();
  if (isOver) Stop();
}

void ParticleEffect::AddParticle() {
  Random& random = Random::Shared();
  const bool spins = settings.spin.min != 0 || settings.spin.max != 0;
  // The box is centred on the node's origin: a width of 100 gives -50 to 50.
  const Vec2 place = settings.area * Vec2{Sample({-0.5f, 0.5f}), Sample({-0.5f, 0.5f})};
  const float direction = Sample(settings.direction);
  particles.push_back({
      .position = settings.leavesTrail ? GetNode().WorldTransform()(place) : place,
      .velocity = Rotated({Sample(settings.speed), 0}, direction),
      .age = 0,
      .lifetime = std::max(Sample(settings.lifetime), kShortestLife),
      .size = Sample(settings.size),
      .angle = spins ? Sample({0, 360}) : 0,
      .spin = Sample(settings.spin),
      .quirk = Sample({-1, 1}),
      .sprite = random.Next(),
      .color = settings.colors.empty() ? kWhite : random.Pick(settings.colors),
  });
}

}  // namespace tandrel

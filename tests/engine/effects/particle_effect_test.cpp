/*
 * Checks how many particles an effect emits, when it ends and where its particles travel. The
 * fixture puts an effect on the canvas and counts two events: one for each particle that finishes,
 * and one for the last of them. Tests move time on frame by frame and then compare the counts or
 * the positions.
 */
#include "engine/effects/particle_effect.h"

#include "support/ui_test.h"

namespace tandrel {
namespace {

class ParticleEffectTest : public UiTest {
 protected:
  ParticleEffect& AddEffect(ParticleSettings settings) {
    // Counting starts afresh with each effect, as one test adds many in a row.
    finished = endings = 0;
    auto& effect = canvas.AddChild("effect", Centered({100, 0})).Add<ParticleEffect>(std::move(settings));
    effect.onParticleFinished.Subscribe(canvas, [this] { ++finished; });
    effect.onLastParticleFinished.Subscribe(canvas, [this] { ++endings; });
    return effect;
  }

  int finished = 0;
  int endings = 0;
};

TEST_F(ParticleEffectTest, EmitsItsExactNumberAtAnyFrameRate) {
  struct Case {
    int burst;
    float rate;
    Seconds duration;
    int expected;
  };
  for (const Case test :
       {Case{0, 15, 0.6s, 9}, {3, 25, 0.7s, 20}, {0, 0.7f, 10s, 7}, {5, 0, 0s, 5}, {0, 1, 0.5s, 0}}) {
    for (const Seconds frameTime : {kFrame, Seconds(0.37)}) {
      AddEffect({.burst = test.burst, .rate = test.rate, .duration = test.duration}).Play();
      for (Seconds time = 0s; time < 13s; time += frameTime) {
        engine.BeginFrame(frameTime, input);
        engine.RunFrame();
      }
      EXPECT_EQ(finished, test.expected);
      // The end is announced once even when no particle was emitted.
      EXPECT_EQ(endings, 1);
    }
  }
}

TEST_F(ParticleEffectTest, ALoopRunsUntilStoppedAndHidingClearsIt) {
  ParticleEffect& effect = AddEffect({.burst = 2, .rate = 10, .isLooping = true, .playsOnEnable = true});
  RunFor(2.5s);
  EXPECT_TRUE(effect.IsPlaying());
  effect.Stop();
  EXPECT_EQ(endings, 0);
  RunFor(1.1s);
  // In 2.5 seconds the loop starts three rounds, each with a burst of 2, and the rate adds 10 *
  // 2.5 = 25. Stopping ends the emission but lets living particles finish.
  EXPECT_EQ(finished, 3 * 2 + 25);
  EXPECT_EQ(endings, 1);

  effect.Play();
  RunFrames(5);
  effect.GetNode().SetActive(false);
  EXPECT_EQ(effect.ParticleCount(), 0);
}

TEST_F(ParticleEffectTest, AParticleBurstsOutAndLandsWhereItsAttractorLastWas) {
  ParticleEffect& effect = AddEffect({.burst = 1, .speed = {600, 600}, .direction = {270, 270}, .drag = 4});
  effect.GetNode().SetScale(2);
  Node& counter = canvas.AddChild("counter", Centered({0, 500}));
  effect.attractor = counter;
  effect.Play();
  RunFor(0.25s);
  EXPECT_LT(effect.ParticlePosition(0).y, -50);

  counter.SetAnchoredPosition({-300, 900});
  // The effect needs a frame to see the new place before the counter is gone.
  RunFrames();
  counter.Destroy();
  Vec2 last{0};
  for (; effect.ParticleCount() > 0; RunFrames()) last = effect.ParticlePosition(0);
  // Particle positions are in the effect's own scaled space, so they are transformed to the canvas
  // before the comparison.
  EXPECT_LT(Length(effect.GetNode().LocalTransform()(last) - Vec2(-300, 900)), 5);
}

TEST_F(ParticleEffectTest, AHandlerMayDestroyTheEffect) {
  ParticleEffect& effect = AddEffect({.burst = 4});
  effect.onParticleFinished.Subscribe(effect, [&effect] { effect.GetNode().Destroy(); });
  effect.Play();
  RunFor(2s);
  // The fixture subscribed first and so counts the particle whose handler destroys the effect. The
  // other three never report.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(endings, 0);
}

}  // namespace
}  // namespace tandrel

/*
 * Plays tweens and sequences on scene nodes and reads positions and scales at chosen moments.
 * Linear easing is used where a value is read midway, so it follows directly from the elapsed
 * time. The tests also cover what ends a tween early: killing or completing it by target or id,
 * destroying a node, and returning an object to its pool.
 */
#include "engine/scene/object_pool.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace tandrel {
namespace {

class TweenTest : public EngineTest {
 protected:
  Node& node = Root().AddChild("Node");
};

// The default easing gives 1 - 0.5 * 0.5 = 0.75 halfway. The Flash values follow |sin(1.5 * pi *
// t)|: full at 1/3, zero at 2/3, then rising again. The two-key curve is smooth at both ends: 3 *
// 0.0625 - 2 * 0.015625 = 0.15625 at a quarter.
TEST(Easing, MatchesTheStandardCurves) {
  const struct {
    Easing easing;
    float progress;
    float value;
  } cases[] = {
      {{}, 0.5f, 0.75f},
      {Ease::InSine, 0.5f, 0.2929f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::OutCirc, 0.5f, 0.8660f},
      {Ease::OutBack, 0.5f, 1.0877f},
      {Ease::InOutBack, 0.25f, -0.0997f},
      {Ease::OutBounce, 0.5f, 0.7656f},
      {Ease::OutElastic, 0.15f, 1.3536f},
      {Ease::Flash, 1 / 6.0f, 0.7071f},
      {Ease::Flash, 1 / 3.0f, 1},
      {Ease::Flash, 0.5f, 0.7071f},
      {Ease::Flash, 2 / 3.0f, 0},
      {Ease::Flash, 0.9f, 0.8910f},
      {AnimationCurve{{{0, 0}, {1, 1}}}, 0.25f, 0.15625f},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.easing(c.progress), c.value, 1e-3) << c.value;
}

TEST_F(TweenTest, SequenceStepsStartFromWhereTheLastEnded) {
  int calls = 0;
  // The move takes the first second. The scale joins that step but is delayed, so it runs from 1
  // to 1.5 s and holds back the call until then. After the wait, the relative move runs from 2 to
  // 3 s, from 100 down to 50.
  const Tween sequence = MakeSequence(node)
                             .Then(MoveX(node, 100, 1s, Ease::Linear))
                             .With(Scale(node, 3, 0.5s, Ease::Linear).Delayed(1s))
                             .Call([&] { ++calls; })
                             .Wait(0.5s)
                             .Then(MoveX(node, -50, 1s, Ease::Linear).Relative());
  RunFor(1.25s);
  EXPECT_FLOAT_EQ(node.AnchoredPosition().x, 100);
  // At 1.25 s the scale is halfway from 1 to 3.
  EXPECT_NEAR(node.Scale().x, 2, 1e-3);
  EXPECT_EQ(calls, 0);
  RunFor(1.25s);
  EXPECT_EQ(calls, 1);
  // At 2.5 s the relative move is halfway: 100 - 25.
  EXPECT_NEAR(node.AnchoredPosition().x, 75, 1e-3);
  RunFor(0.5s);
  EXPECT_TRUE(sequence.IsDone());
  EXPECT_EQ(node.AnchoredPosition().x, 50);
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
  Node& yoyo = Root().AddChild("Yoyo");
  // Each round lasts one second and begins with the wait. At 3.25 s the fourth round is still
  // waiting, and the restart has put the node back at 0.
  MakeSequence(node).Wait(0.5s).Then(MoveX(node, 10, 0.5s, Ease::Linear)).Loops(kForever);
  // Passes two and four run backwards. A quarter into the fourth, the node has come back from 10
  // to 7.5.
  MoveX(yoyo, 10, 1s, Ease::Linear).Loops(4, LoopType::Yoyo);
  RunFor(3.25s);
  EXPECT_EQ(node.AnchoredPosition().x, 0);
  EXPECT_NEAR(yoyo.AnchoredPosition().x, 7.5, 1e-3);
}

TEST_F(TweenTest, ASequenceOutlivesAStepsTargetButNotItsOwner) {
  Node& icon = Root().AddChild("Icon");
  int calls = 0;
  // The step keeps its second although its target is gone. Had it been skipped at once, the second
  // call would have come at about 1 s, before the owner is destroyed at 1.5 s.
  MakeSequence(node).Then(MoveX(icon, 10, 1s)).Call([&] { ++calls; }).Wait(1s).Call([&] { ++calls; });
  icon.Destroy();
  RunFor(1.5s);
  node.Destroy();
  RunFor(1s);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KillAndCompleteReachStepsByTargetAndId) {
  Node& other = Root().AddChild("Other");
  MakeSequence(other).Then(MoveX(node, 100, 1s, Ease::Linear));
  MoveY(other, 30, 1s).Delayed(5s).WithId("rise");
  RunFor(0.5s);
  EXPECT_TRUE(IsTweening(node));
  // The step is found by the node it moves, though its sequence belongs to another node. It stays
  // where it was, at 50.
  KillTweens(node);
  // Completing jumps to the end value even though the delay of five seconds has hardly begun.
  CompleteTweens("rise");
  RunFor(0.25s);
  EXPECT_NEAR(node.AnchoredPosition().x, 50, 1e-3);
  EXPECT_EQ(other.AnchoredPosition().y, 30);
  EXPECT_FALSE(IsTweening(node) || IsTweening("rise"));
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBeganAndPathsAtTheirLastPoint) {
  Node& walker = Root().AddChild("Walker");
  node.SetAnchoredPosition({3, 4});
  PunchScale(node, {0.1f, 0.1f}, 0.3s, 1, 0.5f, Ease::Linear);
  ShakePosition(node, 0.3s, 25, 60);
  MoveAlongPath(walker, {{0, 0}, {10, 0}, {40, 0}}, 0.2s, Ease::Linear);
  RunFor(0.1s);
  EXPECT_NEAR(node.Scale().x, 1.1, 1e-3);
  EXPECT_NE(node.AnchoredPosition(), Vec2(3, 4));
  // The path is 40 long and is walked at an even speed, so half the time gives 20. Counting by
  // points would give 10.
  EXPECT_NEAR(walker.WorldPosition().x, 20, 0.1);
  RunFor(0.2s);
  EXPECT_EQ(node.Scale(), Vec2(1, 1));
  // Compared exactly, because any remainder would add up over repeated shakes.
  EXPECT_EQ(node.AnchoredPosition(), Vec2(3, 4));
  EXPECT_NEAR(walker.WorldPosition().x, 40, 1e-3);
}

TEST_F(TweenTest, APooledObjectComesBackLikeNewWithoutItsOldTweens) {
  ObjectPool<> pool([](Node& parent) -> Node& { return parent.AddChild("Dot", Centered({5, 0})); });
  Node& dot = pool.Spawn(node);
  Scale(dot, 0, 1s);
  MoveX(dot, 80, 1s);
  RunFor(0.5s);
  pool.Despawn(dot);
  // A second despawn must not put the object into the pool twice. If it did, the two spawns below
  // would both return the same dot.
  pool.Despawn(dot);
  EXPECT_EQ(&pool.Spawn(Root()), &dot);
  EXPECT_NE(&pool.Spawn(Root()), &dot);
  // Both old tweens had half a second left, so one that survived the pool would show in the checks
  // below.
  RunFor(1s);
  EXPECT_EQ(dot.Scale(), Vec2(1, 1));
  EXPECT_EQ(dot.AnchoredPosition(), Vec2(5, 0));
}

}  // namespace
}  // namespace tandrel

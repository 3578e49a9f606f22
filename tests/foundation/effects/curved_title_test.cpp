/*
 * Checks how a curve lifts and turns the characters of a title and how a controller pops them one
 * after another. The fixture puts the text and its effect on one node. The tests set a curve or
 * start the controller, run an exact number of frames and then read quads or scales.
 */
#include "engine/ui/text.h"
#include "foundation/effects/text_with_animation_curve_controller.h"
#include "support/ui_test.h"

namespace tandrel {
namespace {

class CurvedTitleTest : public UiTest {
 protected:
  Node& node = canvas.AddChild("title", Centered({0, 0}, {800, 200}));
  Text& text = node.Add<Text>("WELL DONE");
  TextWithAnimationCurve& title = node.Add<TextWithAnimationCurve>(AnimationCurve{});
};

TEST_F(CurvedTitleTest, CharactersStandOnTheCurveAndLeanWithIt) {
  const std::span<CharacterQuad> characters = text.RebuildGeometry();
  // A copy, since the span shows the same quads after the effect has moved them.
  const CharacterQuad flat = characters[5];
  const Rect bounds = text.MeshBounds();

  title.animationCurve = {{{0, 0.5f}}};
  title.EnableUpdate(true);
  RunFrames(3);
  EXPECT_THAT(characters[5].corners[2], IsNear(flat.corners[2] + Vec2(0, 50)));

  // As high as the text is wide, so it climbs at 45 degrees.
  title.animationCurve = {{{0, 0, 1, 1}, {1, 1, 1, 1}}};
  title.curveScale = bounds.Width();
  RunFrames();
  const Vec2 foot{(flat.corners[0].x + flat.corners[2].x) / 2, flat.baseline};
  // The curve gives (x - min) / width and the scale multiplies it by the width, so the foot rises
  // by its own distance from the left edge.
  const Vec2 expected = foot + Vec2(0, foot.x - bounds.min.x) + Rotated(flat.corners[2] - foot, 45);
  EXPECT_THAT(characters[5].corners[2], IsNear(expected));
}

TEST_F(CurvedTitleTest, CharactersPopOneAFrameAndEndAtFullSize) {
  node.Add<TextWithAnimationCurveController>(std::vector<Ref<TextWithAnimationCurve>>{title}).AnimateTexts();
  RunFrames(6);
  EXPECT_EQ(title.GetCharScale(0).x, 1.75f);
  EXPECT_GT(title.GetCharScale(5).x, 1);
  EXPECT_EQ(title.GetCharScale(6).x, 1);
  // After 28 frames the last character is still below full size; one frame later all have settled
  // at 1.
  RunFrames(22);
  EXPECT_LT(title.GetCharScale(8).x, 1);
  RunFrames();
  // The nine characters have the indices 0 to 8, so this write must change nothing and index 9
  // still reads 1.
  title.SetScaleForCharIndex(9, {3, 3});
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(title.GetCharScale(i).x, 1) << i;
}

TEST_F(CurvedTitleTest, ATitleWithoutATextIsReported) {
  canvas.AddChild("bare").Add<TextWithAnimationCurve>(AnimationCurve{}).Init();
  EXPECT_THAT(log.Lines(LogType::Error), testing::ElementsAre(testing::HasSubstr("missing")));
}

}  // namespace
}  // namespace tandrel

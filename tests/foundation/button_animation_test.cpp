/*
 * Presses an animated button and checks its face, its sound and its vibration. An open press
 * shrinks the face to 0.95 of its own scale, and an input block suppresses that on an ordinary
 * canvas but not on a system canvas. Tests add the managers they need to the root before pressing.
 */
#include "foundation/button_animation.h"

#include "engine/ui/button.h"
#include "foundation/event_system_controller.h"
#include "foundation/sound_manager.h"
#include "foundation/vibration_manager.h"
#include "scenes/common_managers.h"
#include "support/platform_test.h"
#include "support/ui_test.h"

namespace tandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Bases are built from left to right, so the test platform exists before the engine and outlives
// it.
class ButtonAnimationTest : protected TestPlatform, public UiTest {
 protected:
  Node& AddFace(Node& parent) {
    Node& node = parent.AddChild("button", Centered({0, 0}, {200, 100}));
    node.Add<Button>();
    Node& face = node.AddChild("face", Fill());
    // A scale other than 1 shows that the animation works relative to the face: 2 * 0.95 = 1.9
    // when held, and back to 2 rather than 1.
    face.SetScale(2);
    node.Add<ButtonAnimation>(&face);
    return face;
  }

  // Leaves the finger down, so the caller has to lift before pressing again.
  float ScaleWhenHeld(const Node& face) {
    Touch({0, 0});
    RunFor(0.1s);
    return face.Scale().x;
  }
};

TEST_F(ButtonAnimationTest, AnswersAPressOnlyWhileInputIsOpenAndAlwaysGrowsBack) {
  AddManager<EventSystemController>(Root());
  AddManager<SoundManager>(Root());
  AddManager<VibrationManager>(Root());
  const Node& face = AddFace(canvas);
  EXPECT_FLOAT_EQ(ScaleWhenHeld(face), 1.9f);
  // Starts while the button is still held, so the face has to grow back although input is closed.
  const InputBlock block;
  Lift();
  EXPECT_EQ(ScaleWhenHeld(face), 2);
  // One entry each, from the first press. The blocked press adds neither a sound nor a vibration.
  EXPECT_THAT(device.sounds, ElementsAre("button_click"));
  EXPECT_THAT(device.haptics, ElementsAre(VibrationType::Light));
}

TEST_F(ButtonAnimationTest, WorksQuietlyOnASystemCanvasWithoutManagers) {
  AddManager<EventSystemController>(Root());
  // There is no sound or vibration manager here, and their absence must not be logged.
  const InputBlock block;
  EXPECT_FLOAT_EQ(ScaleWhenHeld(AddFace(AddCanvas(Root(), "sheet", CanvasKind::System, 1))), 1.9f);
  EXPECT_THAT(log.Lines(LogType::Warning), IsEmpty());
  EXPECT_THAT(log.Lines(LogType::Exception), IsEmpty());
}

}  // namespace
}  // namespace tandrel

/*
 * Sends touches through the dispatcher and checks which control gets them and which events follow.
 * Buttons made by AddButton write "down ", "up " and their own name on a click into one shared
 * string, so its content shows the order of events as well as the missing ones. NameAt asks the
 * dispatcher for the target at a point without pressing anything.
 */
#include "engine/ui/ui_dispatcher.h"

#include <functional>
#include <stdexcept>

#include "engine/ui/button.h"
#include "support/ui_test.h"

namespace tandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UiDispatcherTest : public UiTest {
 protected:
  Button& AddButton(Node& parent, const std::string& name, Vec2 position = {0, 0}) {
    auto& button = parent.AddChild(name, Centered(position, {200, 100})).Add<Button>();
    button.onPointerDown.Subscribe(canvas, [this] { events += "down "; });
    button.onPointerUp.Subscribe(canvas, [this] { events += "up "; });
    // The name is captured by value, because the handler runs long after the call has returned.
    button.onClick.Subscribe(canvas, [this, name] { events += name; });
    return button;
  }

  std::string NameAt(Vec2 point) {
    const TouchTarget* target = engine.Ui().TargetAt(Pixel(point));
    return target ? target->GetNode().Name() : "";
  }

  std::string events;
};

TEST_F(UiDispatcherTest, TouchesFollowDrawingOrder) {
  Node& first = AddButton(canvas, "first").GetNode();
  AddButton(first, "child");
  EXPECT_EQ(NameAt({0, 0}), "child");
  AddButton(canvas, "second");
  EXPECT_EQ(NameAt({0, 0}), "second");
  // Lifts the first button and its child above the later sibling, and above the screen canvas of
  // order 4 added next.
  first.SetSortingOrder(5);
  AddButton(AddCanvas(Root(), "above", CanvasKind::Screen, 4), "other");
  AddButton(AddCanvas(Root(), "world", CanvasKind::World, 9), "tile", Pixel({0, 0}));
  AddButton(Root(), "stray", Pixel({0, 0})).GetNode().SetSortingOrder(9);
  // The world canvas and the button outside a canvas both have order 9, yet neither comes before
  // the screen canvases.
  EXPECT_EQ(NameAt({0, 0}), "child");
  // Without a size the button cannot be hit, and its child shrinks with it, which leaves the
  // screen canvas.
  first.SetScale(0);
  EXPECT_EQ(NameAt({0, 0}), "other");
}

TEST_F(UiDispatcherTest, TheAreaFollowsPaddingTurnsAndMasks) {
  Node& window = canvas.AddChild("window", Centered({0, 0}, {400, 140}));
  Button& button = AddButton(window, "ok");
  button.padding = 10;
  button.GetNode().SetRotation(90);
  // Turned by 90 degrees, the button reaches 50 to the side and 100 up. The padding makes that 60
  // and 110, so this point hits and the one at 65 misses.
  EXPECT_EQ(NameAt({55, 105}), "ok");
  EXPECT_EQ(NameAt({65, 0}), "");
  window.Add<Mask>();
  // The window is 140 high, so its mask cuts at 70: a point at 105 is lost and one at 65 still
  // counts.
  EXPECT_EQ(NameAt({55, 105}), "");
  EXPECT_EQ(NameAt({55, 65}), "ok");
}

TEST_F(UiDispatcherTest, AnyGroupAboveCanDisableAButtonOrLetTouchesThrough) {
  AddButton(canvas, "beneath");
  auto& outer = canvas.AddChild("outer").Add<CanvasGroup>(0);
  // The inner group has default settings, which do not lift the limits set by the outer one.
  AddButton(outer.GetNode(), "inner").GetNode().Add<CanvasGroup>();
  outer.interactable = false;
  // A disabled button still swallows the touch, so the one beneath stays silent until the outer
  // group stops blocking.
  Tap({0, 0});
  EXPECT_EQ(events, "");
  outer.blocksRaycasts = false;
  Tap({0, 0});
  EXPECT_EQ(events, "down up beneath");
}

TEST_F(UiDispatcherTest, WhatHappensDuringAPressDecidesTheClick) {
  struct Case {
    const char* what;
    std::function<void(Button&)> meanwhile;
    const char* expected;
  };
  // Each case acts between press and release. A click needs the finger to end on the same live,
  // uncovered and enabled button, while a release is reported in all cases but the one where the
  // button is destroyed first. The case that disables the UI comes last, since the loop does not
  // enable it again.
  const Case cases[] = {
      {"leaves and returns", [&](Button&) { Touch({500, 0}), Touch({90, 40}); }, "down up ok"},
      {"leaves", [&](Button&) { Touch({500, 0}); }, "down up "},
      {"covered", [&](Button& ok) { AddButton(ok.GetNode(), "cover"); }, "down up "},
      {"hidden", [](Button& ok) { ok.GetNode().SetActive(false); }, "down up "},
      {"switched off", [](Button& ok) { ok.SetInteractable(false); }, "down up "},
      {"destroyed", [](Button& ok) { ok.GetNode().Destroy(); }, "down "},
      {"destroyed by its release",
       [](Button& ok) { ok.onPointerUp.Subscribe(ok, [&ok] { ok.GetNode().Destroy(); }); }, "down up "},
      {"focus lost", [&](Button&) { engine.SetFocused(false); }, "down up "},
      {"disabled", [&](Button&) { engine.Ui().SetEnabled(false); }, "down up "},
  };
  for (const Case& test : cases) {
    while (canvas.ChildCount() > 0) canvas.Child(0).Destroy();
    // Emptied only after the old buttons are gone, so nothing from the previous case is counted in
    // the next.
    events.clear();
    Button& button = AddButton(canvas, "ok");
    Touch({0, 0});
    test.meanwhile(button);
    // Gives the dispatcher a frame to notice the change while the finger is still down.
    RunFrames();
    Lift();
    EXPECT_EQ(events, test.expected) << test.what;
  }
  EXPECT_THAT(log.Lines(LogType::Exception), IsEmpty());
}

TEST_F(UiDispatcherTest, OnlySystemCanvasesWorkWhileDisabledAndTheyKeepTheirTouches) {
  AddButton(canvas, "game");
  AddButton(AddCanvas(Root(), "sheet", CanvasKind::System, 1), "accept", {300, 0});
  engine.Ui().SetEnabled(false);
  Touch({300, 0});
  // A touch taken by a system canvas is hidden from the game's own input. The touch on the
  // disabled canvas below is not.
  EXPECT_FALSE(Input::IsPointerHeld());
  Lift();
  Touch({0, 0});
  EXPECT_TRUE(Input::IsPointerHeld());
  // Enabling the UI during a touch must not hand that touch to the button under it, so "game" does
  // not appear.
  engine.Ui().SetEnabled(true);
  Lift();
  EXPECT_EQ(events, "down up accept");
}

TEST_F(UiDispatcherTest, AFailingHandlerIsLoggedAndTheTouchGoesOn) {
  // The button's own handler on the same event still runs, and so do the release and the click.
  AddButton(canvas, "ok").onPointerDown.Subscribe(canvas, [] { throw std::runtime_error("broken"); });
  Tap({0, 0});
  EXPECT_EQ(events, "down up ok");
  EXPECT_THAT(log.Lines(LogType::Exception), ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(UiDispatcherTest, ListsTheControlsThatATapWouldWork) {
  AddButton(canvas, "free", {0, 400});
  // Reaches from 40 to 140, while the blocker covers up to 110. Only the strip above that can be
  // tapped, so the reported point has to lie there and not at the centre.
  AddButton(canvas, "half covered", {0, 90});
  AddButton(canvas, "covered");
  AddButton(canvas, "half off", {600, 0});
  AddButton(canvas, "off", {700, 400});
  AddButton(canvas, "disabled", {0, -400}).SetInteractable(false);
  canvas.AddChild("blocker", Centered({0, 0}, {300, 220})).Add<TouchTarget>();

  const auto controls = engine.Ui().ReachableControls();
  // Tap takes an offset from the canvas centre, so the centre pixel is subtracted first. Each tap
  // must click the control it was listed for, in the same order.
  for (const ReachableControl& control : controls) Tap(control.pixel - Pixel({0, 0}));
  EXPECT_EQ(events, "down up freedown up half covereddown up half off");
  EXPECT_THAT(controls.at(0).pixel, IsNear(Pixel({0, 400})));
  engine.Ui().SetEnabled(false);
  EXPECT_THAT(engine.Ui().ReachableControls(), IsEmpty());
}

}  // namespace
}  // namespace tandrel

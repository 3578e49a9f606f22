/*
 * Checks the life cycle of components, changes of scene, anchored layout and ray queries. For the
 * life cycle, components write each hook they receive into a shared story, and tests compare its
 * entries in order. The layout and ray tests work with exact coordinates instead.
 */
#include "engine/core/per_run.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace tandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

PerRun<std::vector<std::string>> story;

class Narrator : public Component {
 public:
  Task<> TellLater() {
    co_await Delay(0.5s);
    Tell("task");
  }
  void Tell(const std::string& what) { story->push_back(GetNode().Name() + " " + what); }

 private:
  void Awake() override { Tell("awake"); }
  void OnEnable() override { Tell("enable"); }
  void Start() override { Tell("start"); }
  void OnDisable() override { Tell("disable"); }
  void OnDestroy() override { Tell("destroy"); }
};

using SceneTest = EngineTest;

TEST_F(SceneTest, AllComponentsWakeBeforeAnyIsEnabledAndInactiveOnesWait) {
  engine.Scenes().Register("Scene", [](Node& root) {
    root.AddChild("a").Add<Narrator>();
    // Turned off while the scene is still being built, so it does not even wake until it is
    // activated.
    root.AddChild("hidden").Add<Narrator>().GetNode().SetActive(false);
    root.AddChild("b").Add<Narrator>();
  });
  engine.Scenes().Load("Scene");
  RunFrames();
  EXPECT_THAT(*story, ElementsAre("a awake", "b awake", "a enable", "b enable", "a start", "b start"));

  story->clear();
  Root().Find("hidden")->SetActive(true);
  RunFrames();
  EXPECT_THAT(*story, ElementsAre("hidden awake", "hidden enable", "hidden start"));
}

TEST_F(SceneTest, ASceneChangeDropsPendingWorkAndSparesPersistentObjects) {
  Event<> ping;
  for (const char* name : {"old", "kept"}) {
    Narrator& narrator = Root().AddChild(name).Add<Narrator>();
    narrator.Spawn(narrator.TellLater());
    // The task needs 0.5 seconds and this call 0.75, so both are still pending when the scene
    // changes after a few frames.
    DelayedCall(narrator, 0.75s, [&narrator] { narrator.Tell("tween"); });
    ping.Subscribe(narrator, [&narrator] { narrator.Tell("event"); });
  }
  Root().Find("kept")->KeepAcrossScenes();
  const Ref<Node> old = Root().Find("old");
  engine.Scenes().Register("Next", [](Node&) { story->emplace_back("built"); });
  engine.Scenes().LoadHeld("Next");
  RunFrames(3);
  // A held load waits at this point, with the old scene alive, until activation is allowed.
  EXPECT_EQ(engine.Scenes().LoadProgress(), SceneTree::kHeldProgress);
  EXPECT_TRUE(old);

  story->clear();
  engine.Scenes().AllowActivation();
  RunFor(1s);
  ping();
  // The old scene is torn down before the new one is built. The kept node finishes its task and
  // its delayed call and still hears the event, without waking a second time.
  EXPECT_THAT(*story,
              ElementsAre("old disable", "old destroy", "built", "kept task", "kept tween", "kept event"));
  EXPECT_THROW(old->Name(), EmptyReference);
}

TEST_F(SceneTest, AFailingHookIsLoggedAndTheOthersStillRun) {
  struct Faulty : Component {
    void Start() override { throw std::runtime_error("broken"); }
  };
  // Added before the narrator, so that its exception comes first and could keep the other from
  // starting.
  Root().AddChild("faulty").Add<Faulty>();
  Root().AddChild("a").Add<Narrator>();
  RunFrames();
  EXPECT_EQ(story->back(), "a start");
  EXPECT_THAT(log.Lines(LogType::Exception), ElementsAre(HasSubstr("broken")));
}

TEST_F(SceneTest, AnchorsFollowTheParentsRectangle) {
  Node& canvas = AddCanvas(Root(), "Canvas", CanvasKind::Screen, 0);
  // A margin of 40 on both sides of 1080 leaves a width of 1000. The pivot is 100 below the top,
  // at (540, 2240).
  Node& bar = canvas.AddChild("Bar", Across(Anchor::Top, -100, 200, 40).WithPivot(Anchor::Top));
  Node& corner = bar.AddChild("Corner", At(Anchor::BottomRight, {-10, 10}, {20, 20}));
  EXPECT_EQ(bar.Size(), Vec2(1000, 200));
  // The bar's bottom right corner is at (1040, 2040), and the offset leads to (1030, 2050). From
  // the bar's pivot that is (490, -190).
  EXPECT_EQ(corner.WorldPosition(), Vec2(1030, 2050));
  EXPECT_EQ(corner.LocalPosition(), Vec2(490, -190));

  bar.SetHeight(300);
  bar.SetScale(0.5f);
  // At a height of 300 the corner is (490, -290) from the pivot, and half of that is (245, -145).
  EXPECT_EQ(corner.WorldPosition(), Vec2(785, 2095));
  corner.SetWorldPosition({540, 2240});
  // The new place is the bar's pivot, which in the bar's own units is 500 left of and 300 above
  // its bottom right corner.
  EXPECT_EQ(corner.AnchoredPosition(), Vec2(-500, 300));
}

TEST_F(SceneTest, RaysSeeTheNearestLiveColliderOfTheirLayers) {
  const auto addBox = [&](float x, LayerMask layer) {
    return &Root().AddChild("Box", Centered({x, 0})).Add<BoxCollider>(Vec2{1.5f, 1}, layer);
  };
  // The farther box is added first, so the order of creation cannot explain why the nearer one is
  // found.
  BoxCollider* far = addBox(3, 1);
  BoxCollider* near = addBox(2, 1);
  // Stands in the ray's way, but on a layer the queries do not ask for.
  addBox(1, 2);
  const Ray ray = Ray::Through({0, 0}, {1, 0}, 10);
  EXPECT_EQ(Physics::Raycast(ray, 1), near);
  // The boxes overlap between 2.25 and 2.75, and the one whose centre is closer to the point wins.
  EXPECT_EQ(Physics::OverlapPoint({2.4f, 0}, 1), near);
  EXPECT_EQ(Physics::OverlapPoint({2.6f, 0}, 1), far);
  near->SetEnabled(false);
  EXPECT_EQ(Physics::Raycast(ray, 1), far);
  // The ray ends at 2, short of the far box, which begins at 2.25.
  EXPECT_EQ(Physics::Raycast(Ray::Through({0, 0}, {1, 0}, 2), 1), nullptr);
}

}  // namespace
}  // namespace tandrel

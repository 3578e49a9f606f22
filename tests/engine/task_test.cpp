/*
 * Runs coroutine tasks on the nodes of a test engine and checks when they resume, end or get
 * cancelled. The coroutines of Actor append to one shared story as they begin, wake and unwind,
 * and the tests compare the whole story, so order and absence count as much as content. Time moves
 * only through RunFrames and RunFor, which lets a test act between two waits.
 */
#include "engine/core/scope_exit.h"
#include "engine/task/future.h"
#include "engine/task/scheduler.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace tandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Story = std::vector<std::string>;

class Actor : public Component {
 public:
  explicit Actor(Story& story) : story(story) {}

  // The name is taken by value, so the coroutine frame holds its own copy across the wait.
  Task<> Nap(std::string name) {
    // Runs when the coroutine finishes and also when its suspended frame is destroyed. A story
    // with "left" but no "woke" therefore means that the nap was cut short.
    const ScopeExit unwound([&] { story.push_back(name + " left"); });
    story.push_back(name + " began");
    co_await Delay(1s);
    story.push_back(name + " woke");
  }

  // Waits on a task that belongs to another actor. The wait after the catch shows that the watcher
  // can still suspend and resume once the cancellation is handled.
  Task<> Watch(Actor& other) {
    try {
      co_await other.Nap("inner");
    } catch (const Cancelled&) {
      story.emplace_back("cancelled");
    }
    co_await NextFrame();
    story.emplace_back("went on");
  }

  // Destroying the node does not stop the code that is already running, so "ran on" is written.
  // The wait that follows is not resumed, so "too far" is not.
  Task<> Leave() {
    GetNode().Destroy();
    story.emplace_back("ran on");
    co_await NextFrame();
    story.emplace_back("too far");
  }

  template <Pollable Wait>
  Task<> Await(Wait wait) {
    co_await wait;
    story.emplace_back("went on");
  }

  Task<> Ask(Future<int> answer) {
    // FirstOf gives the index of whichever finished first: 0 for the answer, 1 for the delay. A
    // rejected answer throws before anything is written to the story.
    const bool timedOut = co_await FirstOf(answer, Delay(5s)) == 1;
    story.push_back(timedOut ? "timed out" : std::to_string(co_await answer));
  }

 private:
  Story& story;
};

class TaskTest : public EngineTest {
 protected:
  Actor& AddActor() { return Root().AddChild("Actor").Add<Actor>(story); }

  Story story;
};

TEST_F(TaskTest, RunsAtOnceAndResumesInTheExactFrame) {
  Actor& actor = AddActor();
  const TaskHandle nap = actor.StartRoutine(actor.Nap("a"));
  EXPECT_THAT(story, ElementsAre("a began"));
  // A nap of one second is unfinished after 59 frames and done after the 60th, so a test frame
  // lasts a sixtieth of a second.
  RunFrames(59);
  EXPECT_FALSE(nap.IsDone());
  RunFrames();
  EXPECT_TRUE(nap.IsDone());
  EXPECT_THAT(story, ElementsAre("a began", "a woke", "a left"));
}

TEST_F(TaskTest, DeactivationEndsRoutinesAndDestructionEndsSpawnedTasks) {
  Actor& actor = AddActor();
  actor.StartRoutine(actor.Nap("routine"));
  actor.Spawn(actor.Nap("spawned"));
  story.clear();
  // Deactivation ends what StartRoutine began but leaves what Spawn began. The spawned nap has
  // half a second left when the node is destroyed, so it unwinds without waking.
  actor.GetNode().SetActive(false);
  RunFor(0.5s);
  EXPECT_THAT(story, ElementsAre("routine left"));
  actor.GetNode().Destroy();
  RunFor(1s);
  EXPECT_THAT(story, ElementsAre("routine left", "spawned left"));
}

TEST_F(TaskTest, AwaitingAMemberOfADestroyedObjectIsCancelled) {
  Actor& watcher = AddActor();
  Actor& sleeper = AddActor();
  watcher.Spawn(watcher.Watch(sleeper));
  // The inner task unwinds before the watcher sees Cancelled, hence "inner left" ahead of
  // "cancelled".
  sleeper.GetNode().Destroy();
  RunFor(2s);
  EXPECT_THAT(story, ElementsAre("inner began", "inner left", "cancelled", "went on"));
}

TEST_F(TaskTest, ATaskThatDestroysItsOwnerRunsOnlyToItsNextWait) {
  Actor& actor = AddActor();
  actor.StartRoutine(actor.Leave());
  RunFrames(3);
  EXPECT_THAT(story, ElementsAre("ran on"));
}

TEST_F(TaskTest, WhoeverAwaitsAKilledTweenGoesOn) {
  Actor& actor = AddActor();
  Node& killed = Root().AddChild("Killed");
  Node& destroyed = Root().AddChild("Destroyed");
  actor.Spawn(actor.Await(MoveX(killed, 100, 10s)));
  actor.Spawn(actor.Await(MoveX(destroyed, 100, 10s)));
  RunFrames(5);
  EXPECT_THAT(story, IsEmpty());
  // One tween is killed directly and the other loses its target. Both waits return normally in the
  // next frame instead of throwing, long before the ten seconds are over.
  KillTweens(killed);
  destroyed.Destroy();
  RunFrames();
  EXPECT_THAT(story, ElementsAre("went on", "went on"));
}

TEST_F(TaskTest, AnswersComeOnALaterFrameAndAFailureEndsOnlyItsTask) {
  Actor& actor = AddActor();
  actor.Spawn(actor.Ask(Future<int>::Rejected("no route")));
  actor.Spawn(actor.Ask(Future<int>::Resolved(7)));
  // This future gets no answer, so the delay of five seconds wins and the task writes "timed out".
  actor.Spawn(actor.Ask(Future<int>()));
  // Even the future that is already resolved does not continue its task within Spawn.
  EXPECT_THAT(story, IsEmpty());
  RunFor(5s);
  EXPECT_THAT(story, ElementsAre("7", "timed out"));
  EXPECT_THAT(log.Lines(LogType::Exception), ElementsAre(HasSubstr("no route")));
}

TEST_F(TaskTest, ACancelledWaitEndsItsTaskSilently) {
  Actor& actor = AddActor();
  CancellationSource source;
  const TaskHandle task = actor.Spawn(actor.Await(Cancellable(Delay(1s), source)));
  // The task ends at its wait, so "went on" is missing. Unlike the rejected future above, a
  // cancellation leaves nothing in the exception log.
  source.Cancel();
  RunFrames();
  EXPECT_TRUE(task.IsDone());
  EXPECT_THAT(story, IsEmpty());
  EXPECT_THAT(log.Lines(LogType::Exception), IsEmpty());
}

}  // namespace
}  // namespace tandrel

/*
 * Checks who hears the ticks of the time manager and what a pause, a long absence or a quit does
 * to them. Listeners are pairs of an owner and a method; they note the seconds they are told, and
 * the tests compare these notes after running time. Away moves the clock while the engine is
 * paused, so the time passes without a frame and reaches only listeners that asked for it.
 */
#include "foundation/time_manager.h"

#include "scenes/common_managers.h"
#include "services/marketing_events_helper.h"
#include "support/platform_test.h"

namespace tandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Listener : Trackable {
  void OnTick(int seconds) {
    heard.push_back(seconds);
    if (afterTick) afterTick();
  }
  // Notes the seconds as negative, to tell its calls from those of OnTick in the same list.
  void OnOtherTick(int seconds) { heard.push_back(-seconds); }
  void OnPause(bool isPaused) { hooks.emplace_back(isPaused ? "pause" : "resume"); }
  void OnQuit() { hooks.emplace_back("quit"); }

  std::vector<int> heard;
  std::vector<std::string> hooks;
  // Runs inside a tick, so a test can change the listeners while they are being called.
  std::function<void()> afterTick;
};

class TimeManagerTest : public PlatformTest {
 protected:
  void Away(TimeSpan span) {
    engine.SetPaused(true);
    clock.Advance(span);
    engine.SetPaused(false);
  }

  TimeManager& time = AddManager<TimeManager>(Root());
  Listener first;
  Listener second;
};

TEST_F(TimeManagerTest, AListenerIsItsOwnerAndItsMethod) {
  time.RegisterListener({first, &Listener::OnTick});
  // The same owner and method again: the call is dropped together with its flag, so the listener
  // is told once a second and hears nothing of the minute away.
  time.RegisterListener({first, &Listener::OnTick}, true);
  time.RegisterListener({first, &Listener::OnOtherTick});
  RunFor(1.1s);
  time.RemoveListener({first, &Listener::OnOtherTick});
  Away(1min);
  RunFor(1s);
  EXPECT_THAT(first.heard, ElementsAre(1, -1, 1));
}

TEST_F(TimeManagerTest, ListenersMayComeAndGoDuringATick) {
  Listener added;
  // Second is removed before its turn and must not be called in this tick. The added listener must
  // wait for the next one, so it hears a single second out of two.
  first.afterTick = [&] {
    time.RemoveListener({first, &Listener::OnTick});
    time.RemoveListener({second, &Listener::OnTick});
    time.RegisterListener({added, &Listener::OnTick});
  };
  time.RegisterListener({first, &Listener::OnTick});
  time.RegisterListener({second, &Listener::OnTick});
  RunFor(2.1s);
  EXPECT_THAT(first.heard, ElementsAre(1));
  EXPECT_THAT(second.heard, IsEmpty());
  EXPECT_THAT(added.heard, ElementsAre(1));
}

TEST_F(TimeManagerTest, NothingOfADestroyedOwnerIsCalled) {
  struct Doomed : Component {
    void OnTick(int /*seconds*/) { ADD_FAILURE(); }
    void OnQuit() { ADD_FAILURE(); }
  };
  auto& doomed = Root().AddChild("Doomed").Add<Doomed>();
  time.RegisterListener({doomed, &Doomed::OnTick});
  time.AddQuitAction({doomed, &Doomed::OnQuit});
  // The registrations are left in place, so the manager itself must notice that the owner is gone,
  // both at the tick and at the quit.
  doomed.GetNode().Destroy();
  RunFor(1.1s);
  engine.Quit();
}

TEST_F(TimeManagerTest, TheTimeAwayIsCappedAndNeverNegative) {
  RunFrames();
  time.RegisterListener({first, &Listener::OnTick}, true);
  // With no earlier session, the day counts as changed.
  EXPECT_TRUE(time.IsDayChangedSinceLastSession());
  Away(330s);
  EXPECT_FALSE(time.IsDayChangedSinceLastSession());
  // The clock was set back, so nobody is told anything.
  Away(-1h);
  // Two years away are reported as 365 days.
  Away(std::chrono::days(730));
  EXPECT_TRUE(time.IsDayChangedSinceLastSession());
  EXPECT_THAT(first.heard, ElementsAre(330, 365 * 86'400));

  time.RegisterListener({second, &Listener::OnTick}, true);
  // A listener that joins later is told the last absence at once.
  EXPECT_THAT(second.heard, ElementsAre(365 * 86'400));
}

TEST_F(TimeManagerTest, AQuitAfterAPauseCountsTheMinutesOnce) {
  MarketingEventsHelper::Initialize();
  time.AddPauseAction({first, &Listener::OnPause});
  time.AddQuitAction({first, &Listener::OnQuit});
  RunFor(30s);
  Away(1h);
  RunFor(60s);
  engine.SetPaused(true);
  engine.Quit();
  // 30 s and 60 s of play make 1.5 minutes. The hour away does not count, and the quit must not
  // add again what the last pause has already saved.
  EXPECT_NEAR(settings.GetFloat("SessionTimeSpentMarketing"), 1.5, 0.01);
  EXPECT_THAT(first.hooks, ElementsAre("pause", "resume", "pause", "quit"));
}

}  // namespace
}  // namespace tandrel

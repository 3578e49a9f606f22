/*
 * Runs a Speaker against an audio driver that does not exist and checks that it logs one error,
 * then takes further calls quietly.
 */
#include "platform/desktop/speaker.h"

#include <cstdlib>

#include "engine/core/scope_exit.h"
#include "engine/task/scheduler.h"
#include "support/engine_test.h"

namespace tandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using SpeakerTest = EngineTest;

TEST_F(SpeakerTest, WithoutADeviceItSaysWhyInOneLineAndStaysSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // The environment belongs to the whole process, so the variable must not outlive the test.
  const ScopeExit restore([] { unsetenv("SDL_AUDIODRIVER"); });
  Speaker speaker;
  const Trackable owner;
  const TaskHandle report = Spawn(owner, speaker.ReportSilence());
  // The device is looked for in the background.
  while (!report.IsDone()) RunFrames();

  speaker.Play({.name = "button_click"});
  speaker.SetSuspended(true);
  speaker.SetSuspended(false);
  speaker.Play({.name = "button_click"});
  RunFrames();
  // ElementsAre with one matcher also fails if the later calls log a second error.
  EXPECT_THAT(log.Lines(LogType::Error),
              ElementsAre(HasSubstr("without sound, as no audio device can be opened: Audio target "
                                    "'no-such-driver' not available")));
}

}  // namespace
}  // namespace tandrel

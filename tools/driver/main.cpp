/*
 * Sets up the command line of the driver and hands standard input and output to `Serve`. The
 * option handlers and `run` share one `setup` by reference: the handlers change its defaults, and
 * `run` adds the options and builds the driver from it.
 */
#include <iostream>

#include "app/command_line.h"
#include "driver/driver.h"
#include "driver/protocol.h"
#include "engine/core/strings.h"
#include "platform/system_clock.h"

namespace {

using namespace tandrel;

constexpr const char* kDescription =
    R"(Plays Tandrel without a window, on a virtual clock of 60 frames a second.
Reads one command a line and answers each with one line of JSON:

  set KEY JSON, get KEY         the settings store; the game starts at the first other command
  wait SECONDS                  run that many seconds of frames
  press X Y, move X Y, release  the pointer, in logical pixels from the top left; one frame each
  type TEXT                     text input
  away SECONDS                  pause, move the wall clock on, resume
  look                          the scene, popups, texts, buttons and tiles
  shot FILE                     a PNG of the screen
  quit                          quit in the ordinary way, as the end of the input does
)";

// Leaves the target at its default when the text could not be parsed, and reports that with false.
template <typename T>
bool Assign(T& target, const std::optional<T>& value) {
  if (value) target = *value;
  return value.has_value();
}

}  // namespace

int main(int argumentCount, char** arguments) {
  Driver::Setup setup;
  // The present is only the default; `--now` overwrites it.
  setup.utcNow = SystemClock().UtcNow();
  const Program program{
      .name = "tandrel-drive",
      .description = kDescription,
      .options =
          {
              {"--seed", "N", "a whole number that seeds all chance (default: 1)",
               [&](const std::string& text) { return Assign(setup.seed, ParseNumber<std::uint64_t>(text)); }},
              {"--now", "TIME", "a time to start at, such as 2027-03-05T12:00:00Z (default: the present)",
               [&](const std::string& text) {
                 return Assign(setup.utcNow, DateTime::Parse(text, "yyyy-MM-ddTHH:mm:ssZ"));
               }},
          },
      .run =
          [&](const Options& options) {
            setup.options = options;
            // Lives only within `run`, so the driver is destroyed as soon as `Serve` returns or
            // throws.
            Driver driver(setup);
            // A bad configuration or a data folder in use ends the program before any command is read.
            driver.Store();
            Serve(driver, std::cin, std::cout);
          },
  };
  // The handlers hold references to `setup`, which therefore has to outlive this call.
  return RunProgram(program, argumentCount, arguments);
}

#pragma once

#include <functional>
#include <map>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "support/engine_test.h"
#include "support/platform_test.h"

namespace tandrel {

// How a played game begins.
struct Scenario {
  std::map<std::string, SettingsStore::Value> stored = {};
  DateTime utcNow{2027, 3, 5, 12};
  TimeSpan utcOffset = {};
  Vec2i screenSize{1080, 2340};
  std::uint64_t seed = 1;
  // The contents of "remote_config.json" and "config.json" in the data folder; null for no file.
  nlohmann::json remoteConfig = {};
  nlohmann::json configuration = {};
  // Empty for the shipped resources.
  std::string resourceFolder = {};
  // Without it, the first start shows the consent form.
  bool hasConsented = true;
  // Without it, no interstitial or app-open ad ever loads. The banner and rewarded ads always do.
  bool hasAdBreaks = false;
  // Without it, the welcome offer counts as shown in the far future, and so never pops up.
  bool hasWelcomeOffer = false;
  // Runs at every start of the game. See `Install`.
  std::function<void(Platform&)> replaceProviders = {};
};

struct AnalyticsRecord {
  std::string name;
  nlohmann::json params;
};

// The first base of `Game`, so that both outlive every run.
struct GameSurroundings {
  TempFolder dataFolder;
  LogRecorder log;
};

// The whole game on a data folder of its own, played as a player would. What cannot be done throws, which
// ends the test with the caller's line and what was on screen. A logged exception fails the test.
//
//   Game game({.stored = {{"TutorialSceneCompleted", 1}}});
//   game.WaitForButton("settings");
//   game.Tap("settings");
//   game.WaitUntil([&] { return game.Look().HasPopup("SettingsPopup"); });
class Game : public GameSurroundings, public Driver {
 public:
  using Caller = std::source_location;

  static constexpr Seconds kPatience{30};

  explicit Game(const Scenario& scenario = {});
  ~Game() override;

  // The button must be reachable now.
  void Tap(std::string_view button, Caller caller = Caller::current());
  void TapAt(Vec2 point);
  // Presses at the first point, moves through the others, one a frame, and releases.
  void Drag(const std::vector<Vec2>& points);

  // The limit is game time.
  void WaitUntil(const std::function<bool()>& isMet, Seconds limit = kPatience,
                 Caller caller = Caller::current());
  // Until it is reachable and has stopped moving.
  void WaitForButton(std::string_view button, Seconds limit = kPatience, Caller caller = Caller::current());
  void WaitAndTap(std::string_view button, Seconds limit = kPatience, Caller caller = Caller::current());

  // Whether an ad covers the screen.
  bool IsAdShowing();
  // Both wait for a full-screen ad and return when it is gone. One closes it as early as it can be, and the
  // other after its reward.
  void CloseAd(Caller caller = Caller::current());
  void WatchAd(Caller caller = Caller::current());

  // Those of all runs so far, oldest first.
  std::vector<AnalyticsRecord> Events() const;
  // The parameters of each event of that name.
  std::vector<nlohmann::json> Events(std::string_view name) const;
  // The sounds, haptics and links of this run.
  RecordingDevice& Recorded();

  void Restart(Seconds closedFor = 0s);
  // Leaves the data folder as a killed process would. Like `Quit`, it starts no new run by itself.
  void Kill();
  void KillAndRestart(Seconds closedFor = 0s);

  // Lets the test pass although exceptions are logged; `log` still has them.
  void AllowExceptions() { areExceptionsAllowed = true; }

 private:
  [[noreturn]] void Fail(const std::string& problem, Caller caller);

  bool areExceptionsAllowed = false;
};

}  // namespace tandrel

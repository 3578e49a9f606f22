/*
 * Runs a whole game for a test and turns button names into touches. The scenario's files and
 * stored values are written before the first start; after that, taps look for their target on the
 * current screen and waits run frame by frame until a condition holds. A wait or tap that fails
 * throws with the caller's position and the screen's content. Runs of one Game share a data
 * folder, and the clock is moved only between them.
 */
#include "play/game.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/scene/scene_tree.h"
#include "foundation/persistence_manager.h"
#include "platform/ads/full_screen_ad.h"
#include "platform/consent/stored_consent.h"
#include "support/scripted_ads.h"

namespace tandrel {
namespace {

namespace fs = std::filesystem;

Driver::Setup SetupFor(const Scenario& scenario, const TempFolder& dataFolder) {
  return {
      .options = {.dataFolder = dataFolder.Path(),
                  .configFile = {},
                  .screenSize = scenario.screenSize,
                  .resourceFolder = scenario.resourceFolder},
      .seed = scenario.seed,
      .utcNow = scenario.utcNow,
      .utcOffset = scenario.utcOffset,
      .makeDevice = [] { return std::make_unique<RecordingDevice>(); },
      .replaceProviders =
          [scenario](Platform& platform) {
            if (!scenario.hasAdBreaks)
              Install<ScriptedAds>(platform.ads, std::set{AdUnit::Interstitial, AdUnit::AppOpen});
            if (scenario.replaceProviders) scenario.replaceProviders(platform);
          },
  };
}

// Null content leaves no file at all, which differs from a file that says null.
void WriteUnlessNull(const fs::path& path, const nlohmann::json& content) {
  if (!content.is_null()) WriteFile(path, content.dump());
}

}  // namespace

Game::Game(const Scenario& scenario) : Driver(SetupFor(scenario, dataFolder)) {
  WriteUnlessNull(dataFolder / "remote_config.json", scenario.remoteConfig);
  WriteUnlessNull(dataFolder / "config.json", scenario.configuration);
  if (scenario.hasConsented) Store().SetInt(StoredConsent::kAcceptedKey, 1);
  // A last showing in the year 9000 keeps the welcome offer from coming due.
  if (!scenario.hasWelcomeOffer)
    Store().SetString(PersistenceManager::LastWelcomeOfferPopupShownDate.key,
                      DateTime(9000, 1, 1).ToString());
  // Written after the two defaults above, so a scenario can override them.
  for (const auto& [key, value] : scenario.stored) Store().Set(key, value);
  Start();
}

// Quits before reading the log, so exceptions from the shutdown count as well.
Game::~Game() {
  Quit();
  if (areExceptionsAllowed) return;
  EXPECT_THAT(log.Lines(LogType::Exception), testing::IsEmpty()) << "The game logged exceptions.";
}

void Game::Tap(std::string_view button, Caller caller) {
  const Sight sight = Look();
  const Sight::Control* found = sight.FindButton(button);
  if (!found) Fail(fmt::format("a press would reach no button \"{}\"", button), caller);
  TapAt(found->position);
}

void Game::TapAt(Vec2 point) {
  Drag({point});
}

void Game::Drag(const std::vector<Vec2>& points) {
  Press(points.at(0));
  for (std::size_t i = 1; i < points.size(); ++i) Move(points[i]);
  Release();
}

// The condition is tested before the limit, so one that is met just as the time runs out still
// passes. The limit is game time, not real time.
void Game::WaitUntil(const std::function<bool()>& isMet, Seconds limit, Caller caller) {
  Start();
  const Seconds end = Time::Now() + limit;
  while (!isMet()) {
    if (Time::Now() >= end) Fail(fmt::format("still waiting after {} s of game time", limit.count()), caller);
    RunFrames();
  }
}

// A button is at rest when two looks in a row find it less than 0.5 apart. The first look has
// nothing to compare with, so at least one frame passes, and a button that vanishes in between
// starts the comparison afresh.
void Game::WaitForButton(std::string_view button, Seconds limit, Caller caller) {
  std::optional<Vec2> lastPosition;
  const auto isAtRest = [&] {
    const Sight sight = Look();
    const Sight::Control* found = sight.FindButton(button);
    const auto before = std::exchange(lastPosition, found ? std::optional(found->position) : std::nullopt);
    return before && found && Length(*before - found->position) < 0.5f;
  };
  WaitUntil(isAtRest, limit, caller);
}

void Game::WaitAndTap(std::string_view button, Seconds limit, Caller caller) {
  WaitForButton(button, limit, caller);
  Tap(button, caller);
}

bool Game::IsAdShowing() {
  Start();
  return !SceneTree::Current().PersistentRoot().GetAll<FullScreenAd>().empty();
}

void Game::CloseAd(Caller caller) {
  WaitUntil([this] { return IsAdShowing(); }, kPatience, caller);
  WaitAndTap("close", kPatience, caller);
  WaitUntil([this] { return !IsAdShowing(); }, kPatience, caller);
  // The game hears of it a frame later.
  RunFrames();
}

void Game::WatchAd(Caller caller) {
  WaitUntil([this] { return Look().HasText("Reward earned!"); }, kPatience, caller);
  CloseAd(caller);
}

std::vector<AnalyticsRecord> Game::Events() const {
  std::vector<AnalyticsRecord> events;
  // A file not yet written counts as no events, and the empty piece after the last line feed is
  // skipped.
  for (const std::string& line : Split(ReadFile(dataFolder / "analytics.jsonl").value_or(""), '\n')) {
    if (line.empty()) continue;
    const auto event = nlohmann::json::parse(line);
    events.push_back({event.at("name"), event.at("params")});
  }
  return events;
}

std::vector<nlohmann::json> Game::Events(std::string_view name) const {
  std::vector<nlohmann::json> matches;
  for (AnalyticsRecord& event : Events()) {
    if (event.name == name) matches.push_back(std::move(event.params));
  }
  return matches;
}

RecordingDevice& Game::Recorded() {
  Start();
  return dynamic_cast<RecordingDevice&>(*Platform::Current().device);
}

void Game::Restart(Seconds closedFor) {
  Quit();
  MoveClock(closedFor);
  Start();
}

// Destructors have to run in a process that goes on, so whatever they write is undone.
void Game::Kill() {
  // The copy is taken before Discard, whose destructors may still write. The old folder is removed
  // first, because a rename can't replace a folder that has content.
  const TempFolder snapshot;
  fs::copy(dataFolder.Path(), snapshot.Path(), fs::copy_options::recursive);
  Discard();
  fs::remove_all(dataFolder.Path());
  fs::rename(snapshot.Path(), dataFolder.Path());
}

void Game::KillAndRestart(Seconds closedFor) {
  Kill();
  MoveClock(closedFor);
  Start();
}

void Game::Fail(const std::string& problem, Caller caller) {
  // Throwing ends the test at once, where a mere expectation would let it play on from a wrong
  // screen.
  throw std::runtime_error(
      fmt::format("{}:{}: {}\nOn screen: {}", caller.file_name(), caller.line(), problem, Look().ToJson()));
}

}  // namespace tandrel

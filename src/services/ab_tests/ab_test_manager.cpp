/*
 * Merges the stored A/B tests with the remote ones, settles the player's group in each and answers
 * lookups by test type. `Initialize` waits for the remote configuration, then loads and processes
 * the tests in one go. `ProcessTest` picks the path by state: a draw for active tests, a fixed
 * group for rolled out or purged ones. Both paths end in `SetGroup`, which stores the whole list
 * at once.
 */
#include "services/ab_tests/ab_test_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/persistence_manager.h"
#include "foundation/time_manager.h"
#include "platform/crash/crash_reporter.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/analytics/app_events.h"
#include "services/firebase_manager.h"

namespace tandrel {
namespace {

constexpr StoredText kStoredTests{"ABTests"};

// Remote conditions know only these two names.
#ifdef __ANDROID__
constexpr const char* kPlatformName = "android";
#else
constexpr const char* kPlatformName = "ios";
#endif

// From 0 to 1, both ends included.
float DrawShare() {
  // A float holds each whole number up to 2^24 exactly, so no step is rounded on conversion. A
  // roll of 2^23 gives 0.5, and the top roll of 2^24 gives 1.
  constexpr int kSteps = 1 << 24;
  return static_cast<float>(Random::Shared().Below(kSteps + 1)) / kSteps;
}

}  // namespace

// Empty both for an unknown type and for a test in which the player has no group, so callers can't
// tell the two apart.
std::optional<ABTestGroupData> ABTestManager::GetCurrentGroupData(std::string_view testType) const {
  const auto test = std::ranges::find(abTests, testType, &ABTest::type);
  return test == abTests.end() ? std::nullopt : test->selectedGroupData;
}

ABTestGroup ABTestManager::GetCurrentGroup(std::string_view testType) const {
  return GetCurrentGroupData(testType).value_or(ABTestGroupData{}).group;
}

void ABTestManager::Start() {
  Spawn(Initialize());
}

Task<> ABTestManager::Initialize() {
  co_await FirebaseManager::RemoteConfigReady();
  // Registered only after the wait: a pause or quit before that would run `SaveTests` with
  // `abTests` still empty and overwrite the stored list.
  TimeManager::Instance()->AddPauseAction({*this, &ABTestManager::OnPause});
  TimeManager::Instance()->AddQuitAction({*this, &ABTestManager::SaveTests});

  LoadTests();
  ProcessTests();
  // Set last, so that whoever waits for it finds the groups already settled.
  isInitialized = true;
}

void ABTestManager::ProcessTests() {
  for (ABTest& test : abTests) RunGuarded("an A/B test", [&] { ProcessTest(test); });
}

// The stored tests go in first, because `AddNewTests` keeps the first of each type. If the stored
// text can't be read, the error is logged and the remote tests are still added.
void ABTestManager::LoadTests() {
  try {
    AddNewTests(ParseABTests(kStoredTests.Get()));
  } catch (const std::runtime_error& error) {
    Log::Error("Failed to read the stored A/B tests: {}", error.what());
  }
  AddNewTests(FirebaseManager::Instance()->RemoteConfig().abTests);
}

// Also drops repeats within one list. If "x" was stored with group B, a remote "x" is ignored,
// whatever its state or groups.
void ABTestManager::AddNewTests(const std::vector<ABTest>& tests) {
  for (const ABTest& test : tests) {
    if (std::ranges::find(abTests, test.type, &ABTest::type) == abTests.end()) abTests.push_back(test);
  }
}

void ABTestManager::ProcessTest(ABTest& test) {
  switch (test.state) {
    case ABTestState::InActive:
      return;
    case ABTestState::Active:
      return ChooseGroup(test);
    case ABTestState::RollOut:
      return MoveToGroup(test, test.rollOutGroup, "Rollout");
    case ABTestState::Purge:
      return MoveToGroup(test, test.purgeGroup, "Purged");
  }
}

// A player who already has a group is not drawn again. One who is not eligible is left without a
// group, so the next run asks again, perhaps at a higher level.
void ABTestManager::ChooseGroup(ABTest& test) {
  if (test.selectedGroupData) return;
  const PlayerFacts player{PersistenceManager::PlayerLevel.Get(), kPlatformName,
                           Platform::Current().device->Facts().appVersion};
  if (!test.IsEligible(player)) {
    Log::Info("User is not eligible to AB conditions: {}", test.name);
    return;
  }
  // A reference into `test.groups`. `SetGroup` changes only the selection, so it is still valid
  // for the event below.
  const ABTestGroupData& drawn = test.GroupForDraw(DrawShare());
  SetGroup(test, drawn);
  FirebaseManager::SendEvent(ABTestEnterAnalyticsEvent(test.name, drawn.group));
}

// Ignores the conditions and also moves players who had no group yet. If the test doesn't list the
// target group, the selection stays as it was.
void ABTestManager::MoveToGroup(ABTest& test, ABTestGroup group, std::string_view verb) {
  if (test.selectedGroupData && test.selectedGroupData->group == group) return;
  const auto data = std::ranges::find(test.groups, group, &ABTestGroupData::group);
  if (data == test.groups.end()) return;
  SetGroup(test, *data);
  Log::Info("{} {} to {}.", verb, test.name, NameOf(group));
}

// Saved before anyone hears of it, so that a kill can't have the player drawn and reported a second time.
void ABTestManager::SetGroup(ABTest& test, const ABTestGroupData& groupData) {
  // Must come before the save, which writes out `abTests`; `test` has to be an element of that
  // list for the choice to be stored.
  test.selectedGroupData = groupData;
  SaveTests();
  Settings().Commit();
  Platform::Current().crashReporter->SetCustomKey("ab_" + test.type, NameOf(groupData.group));
}

void ABTestManager::OnPause(bool isPaused) {
  if (isPaused) SaveTests();
}

void ABTestManager::SaveTests() {
  kStoredTests.Set(FormatABTests(abTests));
}

}  // namespace tandrel

/*
 * Reads A/B tests from JSON, decides whether a player qualifies and which group a draw falls in,
 * and writes the tests back as JSON. `ParseABTests` runs `ReadTest` and then `CheckRunnable` on
 * one element at a time, so a bad test is dropped while its neighbours survive. `IsEligible` and
 * `GroupForDraw` rely on what that check established for active tests: a numeric level and at
 * least one group. The writers use the same keys as the readers, and a key changed on one side
 * alone would break the stored form.
 */
#include "services/ab_tests/ab_test.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "services/remote_json.h"

namespace tandrel {
namespace {

// Gives null when the test has no such condition. The pointer leads into `test.conditions`, so it
// must not be kept across a change to that vector.
const ABTestCondition* FindCondition(const ABTest& test, std::string_view key) {
  const auto condition = std::ranges::find(test.conditions, key, &ABTestCondition::conditionKey);
  return condition == test.conditions.end() ? nullptr : &*condition;
}

// An operator that is not listed, "<" among them, means less than: with "<", 5 against 8 holds and
// 8 against 8 does not.
bool Compare(int actual, std::string_view comparison, int given) {
  if (comparison == ">") return actual > given;
  if (comparison == "<=") return actual <= given;
  if (comparison == ">=") return actual >= given;
  if (comparison == "=") return actual == given;
  return actual < given;
}

// `CheckRunnable` looks at the level but not at the version, so an unreadable number is dealt with
// here: it is logged and the condition counts as not met.
bool VersionHolds(const ABTestCondition& rule, const std::string& appVersion) {
  const auto actual = ParseNumber(appVersion);
  const auto given = ParseNumber(rule.conditionValue);
  if (actual && given) return Compare(*actual, rule.conditionOperator, *given);
  Log::Error("Error on app version check given: {}, actual: {}, error:not a whole number",
             rule.conditionValue, appVersion);
  return false;
}

// Turns a null list into an error that names the key, which `ParseABTests` logs with the test. The
// result is a reference, so `object` has to outlive the loop over it.
const Json::array_t& RequiredList(const Json& object, std::string_view name) {
  const Json& list = RemoteJson::Member(object, name);
  if (list.is_null()) throw std::runtime_error(fmt::format("it has no \"{}\"", name));
  return RemoteJson::Elements(list);
}

ABTestGroupData ReadGroup(const Json& json) {
  ABTestGroupData data;
  RemoteJson::Read(json, "group", data.group);
  RemoteJson::Read(json, "percent", data.percent);
  RemoteJson::Read(json, "value", data.value);
  return data;
}

ABTestCondition ReadCondition(const Json& json) {
  ABTestCondition condition;
  RemoteJson::Read(json, "conditionKey", condition.conditionKey);
  RemoteJson::Read(json, "conditionOperator", condition.conditionOperator);
  RemoteJson::Read(json, "conditionValue", condition.conditionValue);
  return condition;
}

// Fills the caller's test instead of returning one, and reads the type first: if a later field
// throws, `ParseABTests` still has the type for its log line.
void ReadTest(const Json& json, ABTest& test) {
  RemoteJson::Read(json, "type", test.type);
  RemoteJson::Read(json, "name", test.name);
  RemoteJson::Read(json, "state", test.state);
  RemoteJson::Read(json, "rollOutGroup", test.rollOutGroup);
  RemoteJson::Read(json, "purgeGroup", test.purgeGroup);
  for (const Json& condition : RequiredList(json, "conditions"))
    test.conditions.push_back(ReadCondition(condition));
  for (const Json& group : RequiredList(json, "groups")) test.groups.push_back(ReadGroup(group));
  // Null is what `ToJson` writes for a test without a chosen group. It leaves the optional empty,
  // and so the player can still be drawn.
  if (const Json& selected = RemoteJson::Member(json, "selectedGroupData"); !selected.is_null()) {
    test.selectedGroupData = ReadGroup(selected);
  }
}

// Only active tests get past the state check to the stricter ones, because only they are put
// through `IsEligible` and `GroupForDraw`, which would throw on a level that is no number or on an
// empty group list.
void CheckRunnable(const ABTest& test) {
  if (test.type.empty()) throw std::runtime_error("it has no \"type\"");
  if (test.state != ABTestState::Active) return;
  if (test.groups.empty()) throw std::runtime_error("it is active without a group");
  const ABTestCondition* level = FindCondition(test, "level");
  if (level && !ParseNumber(level->conditionValue))
    throw std::runtime_error("its level is not a whole number");
}

using OrderedJson = nlohmann::ordered_json;

OrderedJson ToJson(const ABTestGroupData& data) {
  return {{"group", data.group}, {"percent", data.percent}, {"value", data.value}};
}

OrderedJson ToJson(const ABTestCondition& condition) {
  return {{"conditionKey", condition.conditionKey},
          {"conditionOperator", condition.conditionOperator},
          {"conditionValue", condition.conditionValue}};
}

// Declared ahead of the template, whose call for each record must find this overload:
// argument-dependent lookup searches `tandrel` but not the unnamed namespace inside it.
OrderedJson ToJson(const ABTest& test);

template <typename Record>
OrderedJson ToJson(const std::vector<Record>& records) {
  // Starts as an array so that an empty vector is written as [] and not as null, which
  // `RequiredList` would reject on the next read.
  auto list = OrderedJson::array();
  for (const Record& record : records) list.push_back(ToJson(record));
  return list;
}

OrderedJson ToJson(const ABTest& test) {
  return {{"type", test.type},
          {"name", test.name},
          {"state", test.state},
          {"rollOutGroup", test.rollOutGroup},
          {"purgeGroup", test.purgeGroup},
          {"conditions", ToJson(test.conditions)},
          {"groups", ToJson(test.groups)},
          {"selectedGroupData", test.selectedGroupData ? ToJson(*test.selectedGroupData) : OrderedJson()}};
}

}  // namespace

// A condition that is absent passes, and those present must all hold. With level ">" "10", a
// player at level 10 is out and one at 11 is in. The call to `value()` throws if the level is no
// number, so the test must have passed `CheckRunnable` as active.
bool ABTest::IsEligible(const PlayerFacts& player) const {
  const ABTestCondition* level = FindCondition(*this, "level");
  const ABTestCondition* platform = FindCondition(*this, "platform");
  const ABTestCondition* version = FindCondition(*this, "version");
  return (!level ||
          Compare(player.level, level->conditionOperator, ParseNumber(level->conditionValue).value())) &&
         (!platform || platform->conditionValue == player.platform) &&
         (!version || VersionHolds(*version, player.appVersion));
}

const ABTestGroupData& ABTest::GroupForDraw(float draw) const {
  float sum = 0;
  for (const ABTestGroupData& data : groups) {
    sum += data.percent;
    if (draw < sum) return data;
  }
  return groups.at(0);
}

std::vector<ABTest> ParseABTests(const std::string& text) {
  const Json list = RemoteJson::Parse(text);
  std::vector<ABTest> tests;
  for (const Json& json : RemoteJson::Elements(list)) {
    // Declared outside the try so that the handler can still name the test.
    ABTest test;
    try {
      ReadTest(json, test);
      CheckRunnable(test);
      tests.push_back(std::move(test));
    } catch (const std::runtime_error& error) {
      Log::Error("Skipped the A/B test \"{}\": {}", test.type, error.what());
    }
  }
  return tests;
}

std::string FormatABTests(const std::vector<ABTest>& tests) {
  return ToJsonText(ToJson(tests));
}

}  // namespace tandrel

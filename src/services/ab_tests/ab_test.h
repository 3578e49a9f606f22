#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tandrel {

enum class ABTestState { InActive, Active, RollOut, Purge };
enum class ABTestGroup { None, A, B, C, D, E };

struct ABTestGroupData {
  ABTestGroup group = ABTestGroup::None;
  // The group's share of the players, from 0 to 1.
  float percent = 0;
  std::string value;
};

struct ABTestCondition {
  // "level", "platform" or "version".
  std::string conditionKey;
  std::string conditionOperator;
  std::string conditionValue;
};

// What the conditions ask about.
struct PlayerFacts {
  int level = 1;
  std::string platform;
  std::string appVersion;
};

struct ABTest {
  // Only the first condition of each key counts.
  bool IsEligible(const PlayerFacts& player) const;
  // The group in whose share a draw from 0 to 1 falls, or else the first one.
  const ABTestGroupData& GroupForDraw(float draw) const;

  // The test's key.
  std::string type;
  std::string name;
  ABTestState state = ABTestState::InActive;
  ABTestGroup rollOutGroup = ABTestGroup::None;
  ABTestGroup purgeGroup = ABTestGroup::None;
  std::vector<ABTestCondition> conditions;
  std::vector<ABTestGroupData> groups;
  std::optional<ABTestGroupData> selectedGroupData;
};

// The remote and the stored form are the same JSON list. A test that could not be run is logged and left out;
// a text that is no list throws `std::runtime_error`.
std::vector<ABTest> ParseABTests(const std::string& text);
std::string FormatABTests(const std::vector<ABTest>& tests);

}  // namespace tandrel

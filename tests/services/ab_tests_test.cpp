/*
 * Follows A/B tests from their JSON through eligibility and the draw to the group that is reported
 * and saved. The first tests call ABTest directly with fixed draws and users. The others put
 * remote tests, and sometimes a stored text, in place before StartServices, then look at the
 * manager's groups, the analytics events, the crash keys and the text saved under "ABTests".
 */
#include "services/ab_tests/ab_test_manager.h"
#include "support/services_test.h"

namespace tandrel {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

// Active, and everybody is drawn into B.
json TestOf(const std::string& type, const json& changes = json::object()) {
  // Groups and states are accepted as numbers or names: 1 is A and "B" is 2. B's share of 1.5
  // exceeds the highest draw of 1. The changes are merged last, so they replace whole keys, type
  // and name included.
  json test = R"({"state": "Active", "conditions": [],
                  "groups": [{"group": 1, "percent": 0}, {"group": "B", "percent": 1.5, "value": "blue"}]})"_json;
  test.update({{"type", type}, {"name", type + " test"}});
  test.update(changes);
  return test;
}

class ABTestsTest : public ServicesTest {
 protected:
  static ABTestGroup GroupOf(std::string_view type) {
    return ABTestManager::Instance()->GetCurrentGroup(type);
  }
};

TEST_F(ABTestsTest, ADrawFallsInItsShareOrElseInTheFirstGroup) {
  ABTest test;
  // Shares add up in order: A takes draws below 0.3 and B those from 0.3 to below 0.6, so 0.61
  // falls past both and gets the first group. With two halves, a draw of exactly 1 does the same.
  test.groups = {{ABTestGroup::A, 0.3f, ""}, {ABTestGroup::B, 0.3f, ""}};
  EXPECT_EQ(test.GroupForDraw(0.29f).group, ABTestGroup::A);
  EXPECT_EQ(test.GroupForDraw(0.3f).group, ABTestGroup::B);
  EXPECT_EQ(test.GroupForDraw(0.61f).group, ABTestGroup::A);
  test.groups = {{ABTestGroup::A, 0.5f, ""}, {ABTestGroup::B, 0.5f, ""}};
  EXPECT_EQ(test.GroupForDraw(1).group, ABTestGroup::A);
}

TEST_F(ABTestsTest, Conditions) {
  // Each row is tried on a level 5 user on android with version 12. Passing on one key is not
  // enough: level below 6 holds, but platform ios does not, so that row is refused.
  const std::pair<std::vector<ABTestCondition>, bool> cases[] = {
      {{{"level", ">=", "5"}}, true},
      {{{"level", ">", "5"}}, false},
      {{{"level", "<=", "5"}}, true},
      {{{"level", "=", "5"}}, true},
      {{{"level", "==", "5"}}, false},
      {{{"level", "==", "6"}}, true},
      {{{"level", "<", "6"}, {"level", "<", "2"}, {"mood", "=", "good"}}, true},
      {{{"level", "<", "6"}, {"platform", "=", "ios"}}, false},
      {{{"platform", "<", "android"}, {"version", ">", "11"}}, true},
      {{{"version", ">", "1.1"}}, false},
  };
  for (const auto& [conditions, isEligible] : cases) {
    ABTest test;
    test.conditions = conditions;
    EXPECT_EQ(test.IsEligible({5, "android", "12"}), isEligible) << FormatABTests({test});
  }
  // The whole table logs one error, so being ineligible is not in itself an error.
  EXPECT_THAT(log.Lines(LogType::Error), SizeIs(1));
}

TEST_F(ABTestsTest, OnlyADrawIsReportedAndEveryGroupIsSavedAtOnce) {
  const json fromLevelFive =
      R"([{"conditionKey": "level", "conditionOperator": ">=", "conditionValue": 5}])"_json;
  // Of the two tests of type "drawn" the first wins. "rolled" and "purged" get their group without
  // a draw, hence a crash key but no event.
  StartServices({{"ab_tests",
                  {TestOf("drawn"), TestOf("drawn", {{"state", 0}}), TestOf("off", {{"state", 0}}),
                   TestOf("later", {{"conditions", fromLevelFive}}),
                   TestOf("rolled", {{"state", 2}, {"rollOutGroup", "A"}}),
                   TestOf("purged", {{"state", "Purge"}, {"purgeGroup", 2}})}}});

  EXPECT_EQ(ABTestManager::Instance()->GetCurrentGroupData("drawn").value().value, "blue");
  EXPECT_EQ(GroupOf("later"), ABTestGroup::None);
  ASSERT_THAT(Events("ab_test_enter"), SizeIs(1));
  EXPECT_EQ(Events("ab_test_enter")[0]["ab_name"], "drawn test");
  json keys = Content("crash.json");
  // The user id is not under test here, so it is dropped before the exact comparison.
  keys.erase("user_id");
  EXPECT_EQ(keys, R"({"ab_drawn": "B", "ab_rolled": "A", "ab_purged": "B"})"_json);
  EXPECT_THAT(log.Lines(LogType::Log),
              testing::IsSupersetOf({"Rollout rolled test to A.", "Purged purged test to B.",
                                     "User is not eligible to AB conditions: later test"}));
  // Saving writes enums as numbers and fills in omitted fields, such as A's empty value.
  EXPECT_EQ(json::parse(settings.GetString("ABTests")).at(0), R"({
    "type": "drawn", "name": "drawn test", "state": 1, "rollOutGroup": 0, "purgeGroup": 0, "conditions": [],
    "groups": [{"group": 1, "percent": 0, "value": ""}, {"group": 2, "percent": 1.5, "value": "blue"}],
    "selectedGroupData": {"group": 2, "percent": 1.5, "value": "blue"}})"_json);
}

TEST_F(ABTestsTest, AStoredTestWinsOverTheRemoteOne) {
  // json::array is spelled out because braces round a single json value may copy it instead of
  // making an array of one.
  settings.SetString("ABTests", json::array({TestOf("t", {{"selectedGroupData", {{"group", 1}}}})}).dump());
  StartServices({{"ab_tests", json::array({TestOf("t", {{"state", 2}, {"rollOutGroup", 2}})})}});
  EXPECT_EQ(GroupOf("t"), ABTestGroup::A);
  // The group came from the stored choice, so there was no draw to report.
  EXPECT_THAT(Events("ab_test_enter"), IsEmpty());
}

TEST_F(ABTestsTest, BrokenTestsAndAnUnreadableStoredTextAreLoggedAndPassedOver) {
  settings.SetString("ABTests", "[{");
  const json wordyLevel = R"([{"conditionKey": "level", "conditionValue": "five"}])"_json;
  StartServices(
      {{"ab_tests",
        {7, TestOf(""), TestOf("a", {{"groups", json::array()}}), TestOf("b", {{"conditions", nullptr}}),
         TestOf("c", {{"conditions", wordyLevel}}), TestOf("d", {{"state", 9}}), TestOf("sound")}}});
  EXPECT_TRUE(ABTestManager::Instance()->IsInitialized());
  EXPECT_EQ(GroupOf("sound"), ABTestGroup::B);
  // Six broken tests and the unreadable stored text make seven.
  EXPECT_THAT(log.Lines(LogType::Error), SizeIs(7));
  EXPECT_THAT(log.Lines(LogType::Error),
              Contains(testing::StartsWith("Failed to read the stored A/B tests")));
  // Saving has replaced the broken text with the one sound test.
  EXPECT_THAT(ParseABTests(settings.GetString("ABTests")), SizeIs(1));
}

}  // namespace
}  // namespace tandrel

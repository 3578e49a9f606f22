/*
 * Checks that reading a record forgives wrong fields but refuses text that is no JSON object or is
 * nested too deeply.
 */
#include "engine/core/json.h"

#include <gmock/gmock.h>

namespace tandrel {
namespace {

struct Sample {
  int count = 7;
  std::string name = "none";
  std::vector<int> list;
};

// ParseRecord<Sample> fills the record through this function, starting from the defaults above.
void ReadFields(const Json& json, Sample& sample) {
  ReadField(json, "count", sample.count);
  ReadField(json, "name", sample.name);
  ReadField(json, "list", sample.list);
}

TEST(Json, ValuesThatAreMissingOrDoNotFitLeaveTheDefaults) {
  for (const char* text :
       {"{}", R"({"count": "3", "name": 3, "list": {}})", R"({"count": 1e12, "name": null})"}) {
    const Sample sample = ParseRecord<Sample>(text).value();
    EXPECT_EQ(sample.count, 7) << text;
    EXPECT_EQ(sample.name, "none") << text;
    EXPECT_TRUE(sample.list.empty()) << text;
  }
  // An element that does not fit becomes 0 and is not dropped, so the others keep their positions.
  EXPECT_THAT(ParseRecord<Sample>(R"({"other": 1, "list": [1, "x", 3]})")->list,
              testing::ElementsAre(1, 0, 3));
}

TEST(Json, RefusesWhatIsNoRecordOrIsNestedTooDeeply) {
  // Deep enough to exhaust the stack of a parser that recurses without a limit.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  for (const std::string& text : std::vector<std::string>{"", "{", "[]", "3", R"({"list": )" + deep + "}"}) {
    EXPECT_FALSE(ParseRecord<Sample>(text)) << text.substr(0, 20);
  }
  EXPECT_TRUE(ParseRecord<Sample>(R"({"name": "\")" + deep + "\"}")) << "brackets in a text are no nesting";
}

}  // namespace
}  // namespace tandrel

/*
 * Turns sound texts, JSON documents and stored values into spoiled ones. MangleJson usually
 * changes one to three values within the document by MangleOneValue, and otherwise treats its text
 * like any other with MangleText. StandInsFor lists replacements by the type of the stored value
 * and calls on both for texts. These draw from one generator, so a result depends on the seed and
 * on the calls before it; WideStandInsFor draws nothing.
 */
#include "soak/mangler.h"

#include <limits>

#include "engine/core/json.h"

namespace tandrel {
namespace {

using Value = SettingsStore::Value;
using IntLimits = std::numeric_limits<int>;
using FloatLimits = std::numeric_limits<float>;

// Kept as texts because they are put into plain text and also parsed as JSON. Each must be a valid
// JSON number, or the parsing in MangleOneValue throws.
const std::string kNumbers[]{
    "0",           "-1",    "2",   "1000000", "2147483647",          "2147483648",
    "-2147483648", "1e308", "0.5", "-1e30",   "9223372036854775807", "-9223372036854775808"};

// The entry with a null character is built with its length, 6; without it the text would end after
// "../".
const std::string kTexts[]{"",
                           ",,|,",
                           "\xff\xc3 {} %s <color=#><b> 👩‍👩‍👧\n",
                           std::string("../\0/x", 6),
                           std::string(20'000, 'W'),
                           std::string(5'000, '['),
                           "[null]",
                           "9223372036854775807",
                           "-9223372036854775808",
                           "99991231",
                           "12/31/9999 23:59:59",
                           "PlayerLevel"};

// Lists the value itself and then all below it. The pointers lead into the document, so they hold
// only until one of its containers is changed.
void Collect(Json& json, std::vector<Json*>& values) {
  values.push_back(&json);
  if (json.is_primitive()) return;
  for (Json& child : json) Collect(child, values);
}

}  // namespace

std::string Mangler::MangleText(std::string text) {
  if (text.empty()) return random.Pick(kTexts);
  const auto anywhere = [&] { return static_cast<std::size_t>(random.Below(static_cast<int>(text.size()))); };
  const std::size_t at = anywhere();
  // Cutting, changing bytes and repeating have one chance in five each. Exchanging a number has
  // two, as 3 and 4 both end up there.
  switch (random.Below(5)) {
    case 0:
      return text.substr(0, at);
    case 1:
      // At least one byte, and one more for every full 200: a text of 450 bytes gets 3.
      for (std::size_t count = 0; count <= text.size() / 200; ++count) {
        const auto byte = static_cast<char>(random.Next());
        text[anywhere()] = byte;
      }
      return text;
    case 2:
      return text + text.substr(at);
    default:
      constexpr const char* kDigits = "0123456789";
      // In "level 12 of 40" with `at` 3, the "12" is exchanged; with `at` 7, only its "2". A
      // number at the very end gives npos, and `replace` then stops at the end of the text.
      const std::size_t begin = text.find_first_of(kDigits, at);
      if (begin == std::string::npos) return text.insert(at, random.Pick(kTexts));
      return text.replace(begin, text.find_first_not_of(kDigits, begin) - begin, random.Pick(kNumbers));
  }
}

std::string Mangler::MangleJson(Json json) {
  if (random.Below(8) == 0) return MangleText(ToJsonText(json));
  for (int count = random.Between(1, 3); count > 0; --count) MangleOneValue(json);
  return ToJsonText(json);
}

void Mangler::MangleOneValue(Json& json) {
  std::vector<Json*> values;
  Collect(json, values);
  Json& value = *random.Pick(values);

  if (random.Below(4) == 0) {
    const Json otherKinds[]{nullptr, true, 7, "7", Json::array(), Json::object(), Json::array({value})};
    value = random.Pick(otherKinds);
  } else if (value.is_number()) {
    value = Json::parse(random.Pick(kNumbers));
  } else if (value.is_primitive()) {
    // Another value of the same document is the likeliest to pass for a sound one.
    const Json choices[]{random.Pick(kTexts), MangleText(value.is_string() ? value.get<std::string>() : ""),
                         *random.Pick(values)};
    // The choices are copies, so the value can even be given a document that it was part of.
    value = random.Pick(choices);
  } else if (!value.empty()) {
    // An empty container never gets here, as there would be no member to draw.
    const auto member = std::next(value.begin(), random.Below(static_cast<int>(value.size())));
    if (value.is_array() && random.Below(2) == 0) {
      // Copied first, since growing the array can move the element that `member` points to.
      value.push_back(Json(*member));
    } else {
      value.erase(member);
    }
  }
}

std::vector<Value> Mangler::StandInsFor(const Value& sound) {
  if (std::holds_alternative<int>(sound)) {
    return {"7", 7.5f, IntLimits::min(), -1, 0, 2, 1'000'000, IntLimits::max()};
  }
  if (std::holds_alternative<float>(sound)) {
    return {"7", 7, FloatLimits::lowest(), FloatLimits::max(), FloatLimits::infinity()};
  }
  std::vector<Value> values{7, 7.5f};
  values.insert(values.end(), std::begin(kTexts), std::end(kTexts));
  const std::string& text = std::get<std::string>(sound);
  const auto json = ParseJson(text);
  for (int i = 0; i < 4; ++i) {
    // A text like "12" parses as JSON but has no structure, so it is spoiled as plain text.
    values.emplace_back(json && json->is_structured() ? MangleJson(*json) : MangleText(text));
  }
  return values;
}

std::vector<Mangler::WideNumber> Mangler::WideStandInsFor(const Value& sound) {
  using Int64Limits = std::numeric_limits<std::int64_t>;
  if (std::holds_alternative<int>(sound)) {
    // Widened before the step of 1, which would overflow an int.
    return {std::int64_t{IntLimits::max()} + 1, std::int64_t{IntLimits::min()} - 1, std::int64_t{4294967301},
            Int64Limits::max(), Int64Limits::min()};
  }
  if (std::holds_alternative<float>(sound)) return {1e39, -1e39, 1e308};
  return {};
}

}  // namespace tandrel

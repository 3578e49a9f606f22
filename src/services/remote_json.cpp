/*
 * Turns hand-typed JSON into a tree whose keys are all in lower case, which lets Member find a
 * name in any case with one lookup.
 */
#include "services/remote_json.h"

namespace tandrel::RemoteJson {
namespace {

// In place, for most keys are in lower case already.
void LowerCaseKeys(Json& json) {
  if (json.is_array()) {
    for (Json& element : json) LowerCaseKeys(element);
  }
  if (!json.is_object()) return;
  bool isLower = true;
  for (auto& [key, value] : json.items()) {
    LowerCaseKeys(value);
    isLower = isLower && ToLower(key) == key;
  }
  if (isLower) return;
  // Keys cannot change in place, so the object is rebuilt; of two keys that differ only in case,
  // the one visited last wins.
  Json lowered = Json::object();
  for (auto& [key, value] : json.items()) lowered[ToLower(key)] = std::move(value);
  json = std::move(lowered);
}

}  // namespace

Json Parse(std::string_view text) {
  if (IsBlank(text)) return nullptr;
  auto json = ParseJson(text);
  if (!json) throw std::runtime_error("it is not valid JSON");
  LowerCaseKeys(*json);
  return std::move(*json);
}

const Json& Member(const Json& object, std::string_view name) {
  // Static, because a reference to it is returned.
  static const Json kNull;
  // Null is no object either, so asking a blank record for a member throws.
  if (!object.is_object()) throw std::runtime_error("an object was expected");
  const auto member = object.find(ToLower(name));
  return member == object.end() ? kNull : *member;
}

const Json::array_t& Elements(const Json& list) {
  static const Json::array_t kNone;
  if (list.is_null()) return kNone;
  if (!list.is_array()) throw std::runtime_error("a list was expected");
  return list.get_ref<const Json::array_t&>();
}

}  // namespace tandrel::RemoteJson

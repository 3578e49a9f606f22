#include "services/remote_json.h"

namespace tandrel::RemoteJson {
namespace {

Json WithLowerCaseKeys(const Json& json) {
  if (json.is_primitive()) return json;
  Json result = json.is_object() ? Json::object() : Json::array();
  for (const auto& [key, value] : json.items()) {
    if (json.is_object()) {
      result[ToLower(key)] = WithLowerCaseKeys(value);
    } else {
      result.push_back(WithLowerCaseKeys(value));
    }
  }
  return result;
}

}  // namespace

Json Parse(std::string_view text) {
  if (IsBlank(text)) return nullptr;
  const auto json = ParseJson(text);
  if (!json) throw std::runtime_error("it is not valid JSON");
  return WithLowerCaseKeys(*json);
}

const Json& Member(const Json& object, std::string_view name) {
  static const Json kNull;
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

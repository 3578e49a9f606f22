#pragma once

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/enum_name.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"

// Reads the records of the remote configuration, which people type by hand: the case of a key doesn't matter,
// and a value of the wrong type throws `std::runtime_error` instead of passing for zero.
namespace tandrel::RemoteJson {

// With every key in lower case. A blank text is null.
Json Parse(std::string_view text);

// The member of a parsed object; null when it has none.
const Json& Member(const Json& object, std::string_view name);

// The elements of a list; none for null.
const Json::array_t& Elements(const Json& list);

// Leaves the value alone when the member is absent or null. A number may be quoted, and a member of an
// enumeration given by its number or its name.
template <typename T>
void Read(const Json& object, std::string_view name, T& value) {
  const Json& member = Member(object, name);
  if (member.is_null()) return;

  // What a quoted value holds, and the JSON of any other.
  const auto text = [&member] { return member.is_string() ? member.get<std::string>() : member.dump(); };
  std::optional<T> read;
  if constexpr (std::is_enum_v<T>) {
    const std::string given = text();
    const auto number = ParseNumber(given);
    read = ParseEnum<T>(number ? NameOf(static_cast<T>(*number)) : given);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (member.is_primitive()) read = text();
  } else if constexpr (std::is_same_v<T, bool>) {
    const std::string word = text();
    if (word == "true" || word == "1") read = true;
    if (word == "false" || word == "0") read = false;
  } else if (T number{}; ReadJson(member.is_string() ? ParseJson(text()).value_or(Json()) : member, number)) {
    read = number;
  }
  if (!read) throw std::runtime_error(fmt::format("\"{}\" cannot be {}", name, text()));
  value = *read;
}

}  // namespace tandrel::RemoteJson

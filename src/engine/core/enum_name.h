#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of a scoped enumeration's members, as they are spelled in the code. Only the values from 0 to
// `kEnumValueLimit` - 1 have names.
namespace tandrel {

inline constexpr int kEnumValueLimit = 40;

namespace detail {

// The signature ends in "value = Enum::member]", or in "value = (Enum)7]" where no member has the value.
template <auto value>
constexpr auto MemberName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_suffix(1);
  name.remove_prefix(name.find_last_of(":)") + 1);
  return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <typename Enum>
inline constexpr auto kMemberNames = []<int... values>(std::integer_sequence<int, values...>) {
  return std::array{MemberName<static_cast<Enum>(values)>()...};
}(std::make_integer_sequence<int, kEnumValueLimit>());

}  // namespace detail

// A value without a name gives its number.
template <typename Enum>
  requires std::is_enum_v<Enum>
std::string NameOf(Enum value) {
  const auto number = static_cast<int>(value);
  const bool hasName = number >= 0 && number < kEnumValueLimit && !detail::kMemberNames<Enum>[number].empty();
  return hasName ? std::string(detail::kMemberNames<Enum>[number]) : std::to_string(number);
}

template <typename Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (int number = 0; number < kEnumValueLimit && !name.empty(); ++number) {
    if (detail::kMemberNames<Enum>[number] == name) return static_cast<Enum>(number);
  }
  return std::nullopt;
}

}  // namespace tandrel

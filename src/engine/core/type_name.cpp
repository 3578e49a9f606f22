/*
 * Demangles a type's name and drops a leading "tandrel::"; a name that cannot be demangled is used
 * as it stands.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace tandrel {

std::string TypeName(const std::type_info& type) {
  constexpr std::string_view kNamespace = "tandrel::";
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string_view name = readable ? readable.get() : type.name();
  if (name.starts_with(kNamespace)) name.remove_prefix(kNamespace.size());
  // The view may point into the buffer freed on return, so the name is copied out.
  return std::string(name);
}

}  // namespace tandrel

#pragma once

#include <string>
#include <typeinfo>

namespace tandrel {

// The name of a type as it is written in the game's code, such as "SoundManager".
std::string TypeName(const std::type_info& type);

}  // namespace tandrel

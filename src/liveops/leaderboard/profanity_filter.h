#pragma once

#include <string_view>

namespace tandrel {

// Whether a name holds a word of resources/BlockedWords.json, which the first call loads. It sees through
// capitals, digits for letters and s p a c i n g, but not into innocent words such as "Cassandra".
bool ContainsProfanity(std::string_view name);

}  // namespace tandrel

#pragma once

#include <string>
#include <string_view>

namespace tandrel {

// `path` begins with a slash; `base` may end with one.
std::string JoinUrl(std::string_view base, std::string_view path);

// Makes any text fit for one piece of a path, or for a value in a query.
std::string EscapeForUrl(std::string_view text);

}  // namespace tandrel

#pragma once

#include <string>

namespace tandrel {

const char* AppVersion();

// Where the build or the install has put the resources. Throws `std::runtime_error` when they are not there.
std::string FindResourceFolder();

}  // namespace tandrel

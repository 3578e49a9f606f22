#pragma once

#include <string>

#include "engine/task/task.h"

namespace tandrel {

// Hands a web, mail or store link to the desktop. Any other link, and one that nothing opens, is logged.
Task<> OpenLink(std::string url);

}  // namespace tandrel

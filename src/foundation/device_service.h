#pragma once

#include <string>

#include "engine/task/task.h"

namespace tandrel::DeviceService {

// More than twice as high as wide.
bool IsLongDevice();
// The advertising id; empty where there is none.
std::string GetIDFA();
// The id by which analytics knows this install.
Task<std::string> GetPseudoId();

}  // namespace tandrel::DeviceService

#pragma once

#include <string>

namespace tandrel::DeviceService {

// More than twice as high as wide.
bool IsLongDevice();
// The advertising id; empty where there is none.
std::string GetIDFA();

}  // namespace tandrel::DeviceService

/*
 * Gathers facts about the desktop machine; `appVersion` is passed through unchanged.
 */
#pragma once

#include <string>

#include "platform/device.h"

namespace tandrel {

DeviceFacts ReadDeviceFacts(std::string appVersion);

}  // namespace tandrel

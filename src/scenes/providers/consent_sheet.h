#pragma once

#include <functional>

namespace tandrel {

// Opens the privacy form above whatever scene runs. What it says is sent depends on whether the configuration
// names a server.
void ShowConsentSheet(std::function<void()> onAccept);

}  // namespace tandrel

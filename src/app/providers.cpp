#include "app/providers.h"

#include "app/configuration.h"
#include "platform/platform.h"

namespace tandrel {

void InstallProviders([[maybe_unused]] Platform& platform,
                      [[maybe_unused]] const Configuration& configuration) {}

void PollProviders([[maybe_unused]] Platform& platform) {}

}  // namespace tandrel

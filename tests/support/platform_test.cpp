/*
 * Gives the platform its own temporary data folder before installing providers from a default
 * configuration.
 */
#include "support/platform_test.h"

#include "app/configuration.h"
#include "app/providers.h"

namespace tandrel {

TestPlatform::TestPlatform() {
  platform.dataFolder = dataFolder.Path();
  InstallProviders(platform, Configuration{});
}

}  // namespace tandrel

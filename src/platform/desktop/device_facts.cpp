#include "platform/desktop/device_facts.h"

#include <cstdint>
#include <initializer_list>

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace tandrel {
namespace {

constexpr std::uint64_t kUniqueIdSalt = 0x54616e6472656c21;

// What the first of these files that is not blank says.
std::string ReadFact(std::initializer_list<const char*> paths, const char* fallback) {
  for (const char* path : paths) {
    const std::string fact(Trim(ReadFile(path).value_or("")));
    if (!fact.empty()) return fact;
  }
  return fallback;
}

// The machine's own id is confidential. This keeps 64 scrambled bits of its 128, so it cannot be worked out
// again, and it matches no id that another program reports.
std::string DeriveUniqueId(const std::string& machineId) {
  std::uint64_t digest = kUniqueIdSalt;
  for (const unsigned char byte : machineId) digest = Random(digest ^ byte).Next();
  return fmt::format("{:016x}", digest);
}

std::string LocaleCountry() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  const std::string country = locales && locales->language && locales->country ? locales->country : "";
  SDL_free(locales);
  return country.size() == 2 ? ToUpper(country) : "";
}

}  // namespace

DeviceFacts ReadDeviceFacts(std::string appVersion) {
  utsname system{};
  uname(&system);
  return {
      .model = ReadFact({"/sys/class/dmi/id/product_name"}, "PC"),
      .operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
      .uniqueId = DeriveUniqueId(ReadFact({"/etc/machine-id", "/var/lib/dbus/machine-id"}, system.nodename)),
      .country = LocaleCountry(),
      .appVersion = std::move(appVersion),
  };
}

}  // namespace tandrel

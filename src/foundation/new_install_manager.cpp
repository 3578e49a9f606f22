/*
 * Hands out a stored id and draws it at random when there is none yet. Five seconds after the
 * start it asks for the id itself, so that one gets stored in any case.
 */
#include "foundation/new_install_manager.h"

#include "engine/core/random.h"
#include "foundation/stored_value.h"
#include "platform/platform.h"

namespace tandrel {
namespace {

constexpr StoredText kBackendId{"backend_id"};
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kIdLength = 6;
constexpr Seconds kCreationDelay = 5s;

}  // namespace

std::string NewInstallManager::GetBackendId() {
  std::string id = kBackendId.Get();
  // Past this line the id is empty, so the loop draws exactly `kIdLength` characters.
  if (!id.empty()) return id;

  while (id.size() < kIdLength) id += Random::Shared().Pick(kAlphabet);
  kBackendId.Set(id);
  // The caller is about to tell a server.
  Settings().Commit();
  return id;
}

void NewInstallManager::Start() {
  Spawn(CreateIdSoon());
}

Task<> NewInstallManager::CreateIdSoon() {
  co_await Delay(kCreationDelay);
  GetBackendId();
}

}  // namespace tandrel

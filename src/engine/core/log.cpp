/*
 * Passes messages to the hook's handlers; the flag in Write stays set meanwhile, so a handler that
 * logs does not recurse.
 */
#include "engine/core/log.h"

#include "engine/core/scope_exit.h"
#include "engine/core/type_name.h"

namespace tandrel::Log {

Event<const LogMessage&>& Hook() {
  // Built on first use, so subscribing during static initialisation works.
  static Event<const LogMessage&> hook;
  return hook;
}

void Write(const LogMessage& message) {
  static bool isWriting = false;
  if (isWriting) return;
  isWriting = true;
  const ScopeExit done([] { isWriting = false; });
  Hook()(message);
}

void Exception(const std::exception& error, std::string caughtIn) {
  Write({LogType::Exception, fmt::format("{}: {}", TypeName(typeid(error)), error.what()),
         "in " + std::move(caughtIn)});
}

}  // namespace tandrel::Log

/*
 * Keeps the player's consent as one int in the settings.
 */
#include "platform/consent/stored_consent.h"

#include "platform/platform.h"

namespace tandrel {

ConsentStatus StoredConsent::Status() const {
  return Settings().GetInt(kAcceptedKey) == 1 ? ConsentStatus::Obtained : ConsentStatus::Required;
}

Future<> StoredConsent::ShowFormIfRequired() {
  if (Status() == ConsentStatus::Obtained) return Future<>::Resolved();

  Future<> answer;
  showForm([answer]() mutable {
    // Stored before the answer resolves, so that whoever waited for it already reads `Obtained`.
    Settings().SetInt(kAcceptedKey, 1);
    answer.Resolve();
  });
  return answer;
}

}  // namespace tandrel

#pragma once

#include <functional>

#include "platform/consent/consent.h"

namespace tandrel {

// Shows the game's own form at every start until it has been accepted.
class StoredConsent : public Consent {
 public:
  // An int of the settings store: 1 once the form was accepted.
  static constexpr const char* kAcceptedKey = "consent_accepted";

  // Opens the form, which calls `onAccept` when the player accepts it.
  using ShowForm = std::function<void(std::function<void()> onAccept)>;

  explicit StoredConsent(ShowForm showForm) : showForm(std::move(showForm)) {}

  ConsentStatus Status() const override;
  Future<> UpdateInformation(bool /*isUnderAgeOfConsent*/) override { return Future<>::Resolved(); }
  Future<> ShowFormIfRequired() override;

 private:
  ShowForm showForm;
};

}  // namespace tandrel

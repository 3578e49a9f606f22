#pragma once

#include "engine/task/future.h"

namespace tandrel {

enum class ConsentStatus { Unknown, Required, Obtained };

// The player's privacy consent.
class Consent {
 public:
  virtual ~Consent() = default;

  virtual ConsentStatus Status() const = 0;
  // Finds out whether the player has to be asked.
  virtual Future<> UpdateInformation(bool isUnderAgeOfConsent) = 0;
  // Answers when the form is dismissed, which may be never.
  virtual Future<> ShowFormIfRequired() = 0;
};

}  // namespace tandrel

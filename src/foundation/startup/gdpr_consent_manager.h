#pragma once

#include "foundation/singleton.h"

namespace tandrel {

enum class GDPRConsentProcess { not_started, started, completed_with_error, completed };

// Runs the consent flow, and reports its outcome once for each install.
class GDPRConsentManager : public StaticInstance<GDPRConsentManager, Registration::FirstWinsPersistent> {
 public:
  // Ends when the flow has, or after a minute. A form that is still open then stays open, and its answer
  // counts.
  Task<> GDPRConsentRequest();

 private:
  void Start() override;

  Task<> GatherConsent();
  Task<> ReportOutcome();
  bool IsFinished() const;

  GDPRConsentProcess process = GDPRConsentProcess::not_started;
};

}  // namespace tandrel

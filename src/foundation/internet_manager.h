#pragma once

#include "engine/core/event.h"
#include "foundation/singleton.h"

namespace tandrel {

// Checks the connection every ten seconds.
class InternetManager : public PersistentSingleton<InternetManager> {
 public:
  // At every check that succeeds after one that didn't, and at the first success of a run.
  static inline Event<> InternetIsBack;

  // False until the first check has answered.
  bool IsConnectedToInternet() const { return isConnected; }

 private:
  void Start() override;
  Task<> Watch();

  bool isConnected = false;
};

}  // namespace tandrel

#pragma once

#include <string>

#include "foundation/singleton.h"

namespace tandrel {

// Sees to it that the install has its backend id, even if nothing has asked for one.
class NewInstallManager : public Singleton<NewInstallManager> {
 public:
  // Six letters and digits, made at the first call and never changed.
  static std::string GetBackendId();

 private:
  void Start() override;
  static Task<> CreateIdSoon();
};

}  // namespace tandrel

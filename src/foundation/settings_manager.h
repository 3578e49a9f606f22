#pragma once

#include "foundation/persistence_manager.h"
#include "foundation/singleton.h"

namespace tandrel {

// The player's two switches, with no display of their own.
class SettingsManager : public StaticInstance<SettingsManager, Registration::FirstWinsPersistent> {
 public:
  static bool IsSoundActive() { return PersistenceManager::SoundSwitch.IsOn(); }
  static bool IsVibrationActive() { return PersistenceManager::VibrationSwitch.IsOn(); }
  static void SoundToggle() { PersistenceManager::SoundSwitch.Toggle(); }
  static void VibrationToggle() { PersistenceManager::VibrationSwitch.Toggle(); }
};

}  // namespace tandrel

/*
 * Sends each haptic request through one helper that checks the player's setting before it reaches
 * the device.
 */
#include "foundation/vibration_manager.h"

#include "platform/device.h"
#include "platform/platform.h"
#include "ui/popups/settings_popup.h"

namespace tandrel {
namespace {

void Vibrate(VibrationType type) {
  if (SettingsPopup::IsVibrationActive()) Platform::Current().device->Vibrate(type);
}

}  // namespace

void VibrationManager::Light(int count) {
  // The setting is asked again for each pulse, and a count of zero or less does nothing.
  for (int i = 0; i < count; ++i) Vibrate(VibrationType::Light);
}

void VibrationManager::Medium() {
  Vibrate(VibrationType::Medium);
}

void VibrationManager::Heavy() {
  Vibrate(VibrationType::Heavy);
}

void VibrationManager::Success() {
  Vibrate(VibrationType::Success);
}

void VibrationManager::Failure() {
  Vibrate(VibrationType::Failure);
}

}  // namespace tandrel

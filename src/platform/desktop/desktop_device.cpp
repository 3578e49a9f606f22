/*
 * Runs link opening and the silence report as tasks tied to this device, and hands vibrations to a
 * `Rumble`.
 */
#include "platform/desktop/desktop_device.h"

#include "engine/task/scheduler.h"
#include "platform/desktop/device_facts.h"
#include "platform/desktop/open_link.h"
#include "platform/desktop/rumble.h"

namespace tandrel {

DesktopDevice::DesktopDevice(std::string appVersion) : facts(ReadDeviceFacts(std::move(appVersion))) {}

// Defined here because `unique_ptr` needs the complete `Rumble` to delete it, and the header only
// declares it.
DesktopDevice::~DesktopDevice() = default;

void DesktopDevice::OpenUrl(const std::string& url) {
  Spawn(*this, OpenLink(url));
}

void DesktopDevice::ReportSilence() {
  Spawn(*this, speaker.ReportSilence());
}

void DesktopDevice::Vibrate(VibrationType type) {
  if (!rumble) rumble = std::make_unique<Rumble>();
  rumble->Play(type);
}

}  // namespace tandrel

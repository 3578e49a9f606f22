#include "platform/desktop/desktop_device.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "platform/desktop/device_facts.h"
#include "platform/desktop/rumble.h"

namespace tandrel {
namespace {

// Given anything else, the desktop would open local files and start programs.
bool IsSafeLink(const std::string& url) {
  return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:") ||
         url.starts_with("market:");
}

}  // namespace

DesktopDevice::DesktopDevice(std::string appVersion) : facts(ReadDeviceFacts(std::move(appVersion))) {}

DesktopDevice::~DesktopDevice() = default;

void DesktopDevice::OpenUrl(const std::string& url) {
  if (!IsSafeLink(url)) {
    Log::Error("\"{}\" is not a web, mail or store link, and was not opened.", url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Error("Cannot open {}: {}", url, SDL_GetError());
  }
}

void DesktopDevice::Vibrate(VibrationType type) {
  if (!rumble) rumble = std::make_unique<Rumble>();
  rumble->Play(type);
}

}  // namespace tandrel

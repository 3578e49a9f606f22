#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "platform/desktop/speaker.h"
#include "platform/device.h"

namespace tandrel {

class Rumble;

class DesktopDevice : public Device, public Trackable {
 public:
  explicit DesktopDevice(std::string appVersion);
  ~DesktopDevice() override;

  const DeviceFacts& Facts() const override { return facts; }
  std::string AdvertisingId() override { return {}; }
  void OpenUrl(const std::string& url) override;
  void Vibrate(VibrationType type) override;
  void Play(const Sound& sound) override { speaker.Play(sound); }

  void SetPaused(bool isPaused) { speaker.SetSuspended(isPaused); }
  // Once the game has started, which then hears if there is no sound.
  void ReportSilence();

 private:
  DeviceFacts facts;
  Speaker speaker;
  // Made at first need, to keep the search for devices out of the start.
  std::unique_ptr<Rumble> rumble;
};

}  // namespace tandrel

/*
 * Stands in for a device by adding each request to a public list that a test can read afterwards.
 * Each kind of request has its own list, so the order between kinds is not kept.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/device.h"

namespace tandrel {

// A device that only notes what it is asked to do.
class RecordingDevice : public Device {
 public:
  const DeviceFacts& Facts() const override { return facts; }
  std::string AdvertisingId() override { return advertisingId; }
  void OpenUrl(const std::string& url) override { links.push_back(url); }
  void Vibrate(VibrationType type) override { haptics.push_back(type); }
  // Only the name is kept, so the rest of the sound cannot be checked.
  void Play(const Sound& sound) override { sounds.push_back(sound.name); }

  DeviceFacts facts{.model = "Test Phone",
                    .operatingSystem = "Test OS 1",
                    .uniqueId = "test-device",
                    .country = "GB",
                    .appVersion = "1.0.0"};
  std::string advertisingId;
  std::vector<std::string> links;
  std::vector<VibrationType> haptics;
  std::vector<std::string> sounds;
};

}  // namespace tandrel

#pragma once

#include <string>

#include "engine/audio/audio_clip.h"

namespace tandrel {

enum class VibrationType { Selection, Light, Medium, Heavy, Success, Failure, Warning };

struct DeviceFacts {
  std::string model;
  std::string operatingSystem;
  std::string uniqueId;
  // Two upper-case letters, or empty when the system's locale names no country.
  std::string country;
  std::string appVersion;
};

// What the game asks of the machine itself.
class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceFacts& Facts() const = 0;
  // Empty where there is none. It may throw.
  virtual std::string AdvertisingId() = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Vibrate(VibrationType type) = 0;
  // Plays it once, on top of whatever is playing.
  virtual void Play(const Sound& sound) = 0;
};

}  // namespace tandrel

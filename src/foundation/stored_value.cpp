/*
 * Thin typed access to the platform's settings: each call goes straight to the store with the
 * value's own key and applies the fallback or limit on reading.
 */
#include "foundation/stored_value.h"

#include <algorithm>

#include "engine/core/saturating.h"
#include "platform/platform.h"

namespace tandrel {
namespace {

constexpr const char* kActive = "active";
constexpr const char* kPassive = "passive";

}  // namespace

int StoredInt::Get() const {
  // The limit changes only what is read: with `least` 1, a stored 0 reads as 1 and stays 0 in the
  // store.
  return std::max(Settings().GetInt(key, fallback), least);
}

void StoredInt::Set(int value) const {
  Settings().SetInt(key, value);
  if (afterWrite) afterWrite();
}

// Amounts may come from remote configuration, so the sum saturates.
void StoredInt::Add(int amount) const {
  Set(SaturatingAdd(Get(), amount));
}

float StoredFloat::Get() const {
  return Settings().GetFloat(key);
}

void StoredFloat::Set(float value) const {
  Settings().SetFloat(key, value);
}

std::string StoredText::Get() const {
  return Settings().GetString(key, std::string(fallback));
}

void StoredText::Set(std::string value) const {
  Settings().SetString(key, std::move(value));
}

bool StoredSwitch::IsOn() const {
  return Settings().GetString(key, kActive) == kActive;
}

void StoredSwitch::Toggle() const {
  // With nothing stored the switch reads as on, so the first toggle writes "passive".
  if (IsOn()) {
    Settings().SetString(key, kPassive);
  } else if (Settings().GetString(key) == kPassive) {
    Settings().SetString(key, kActive);
  }
}

}  // namespace tandrel

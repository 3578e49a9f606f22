#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace tandrel {

// Each of these names one key of the settings store. Nothing is cached, and reading writes nothing.

struct StoredInt {
  int Get() const;
  void Set(int value) const;
  void Add(int amount) const;

  std::string_view key;
  int fallback = 0;
  void (*afterWrite)() = nullptr;
  // Lower stored values read as this: only where the game could not go on with them.
  int least = std::numeric_limits<int>::min();
};

struct StoredFloat {
  float Get() const;
  void Set(float value) const;

  std::string_view key;
};

struct StoredText {
  std::string Get() const;
  void Set(std::string value) const;

  std::string_view key;
  std::string_view fallback = {};
};

// On exactly when "active" or nothing is stored.
struct StoredSwitch {
  bool IsOn() const;
  // Between "active" and "passive"; any other stored text stays.
  void Toggle() const;

  std::string_view key;
};

}  // namespace tandrel

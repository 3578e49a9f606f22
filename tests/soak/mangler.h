#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/random.h"
#include "platform/settings_store.h"

namespace tandrel {

// Spoils what was sound. Most of it stays as it was, so that the fault gets past a reader's first checks.
class Mangler {
 public:
  explicit Mangler(std::uint64_t seed) : random(seed) {}

  // Bytes cut, changed or repeated, or a number exchanged.
  std::string MangleText(std::string text);
  // A few values exchanged or dropped; now and then it is no JSON any more.
  std::string MangleJson(nlohmann::json json);
  // Values of the other kinds, and the worst of its own.
  std::vector<SettingsStore::Value> StandInsFor(const SettingsStore::Value& sound);
  // Numbers that the saved game's file can hold but the game's values can't: ints wider than an int, reals
  // beyond a float.
  using WideNumber = std::variant<std::int64_t, double>;
  static std::vector<WideNumber> WideStandInsFor(const SettingsStore::Value& sound);

 private:
  void MangleOneValue(nlohmann::json& json);

  Random random;
};

}  // namespace tandrel

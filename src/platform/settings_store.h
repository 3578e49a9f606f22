#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tandrel {

// The player's saved state: ints, floats and texts under text keys. Reads come from memory. A key that is
// absent, or holds another kind of value, reads as the fallback.
class SettingsStore {
 public:
  using Value = std::variant<int, float, std::string>;

  virtual ~SettingsStore() = default;

  int GetInt(std::string_view key, int fallback = 0) const { return GetAs(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return GetAs(key, fallback); }
  std::string GetString(std::string_view key, const std::string& fallback = {}) const {
    return GetAs(key, fallback);
  }
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  bool HasKey(std::string_view key) const { return Find(key) != nullptr; }

  virtual const Value* Find(std::string_view key) const = 0;
  virtual void Set(std::string_view key, Value value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  // Puts everything written so far on disk as one step, and tells whether it is there; what failed is tried
  // again. The frame loop calls it after every frame, so that a kill never keeps half of a frame's writes.
  // The game calls it only where something outside must not hear of a change that is not yet saved.
  virtual bool Commit() = 0;

 private:
  template <typename T>
  T GetAs(std::string_view key, const T& fallback) const {
    const T* value = std::get_if<T>(Find(key));
    return value ? *value : fallback;
  }
};

// Forgets everything when it is destroyed.
class MemorySettingsStore : public SettingsStore {
 public:
  const Value* Find(std::string_view key) const override {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
  }
  void Set(std::string_view key, Value value) override { values[std::string(key)] = std::move(value); }
  void DeleteKey(std::string_view key) override { values.erase(std::string(key)); }
  bool Commit() override { return true; }

 private:
  std::map<std::string, Value, std::less<>> values;
};

}  // namespace tandrel

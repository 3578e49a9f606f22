#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/enum_name.h"
#include "platform/analytics/analytics.h"

namespace tandrel {

// Base of the events. Each is only a constructor, which gives its name and its own parameters in the order in
// which they travel. Build one and hand it to `FirebaseManager::SendEvent`.
class AnalyticsEvent {
 public:
  virtual ~AnalyticsEvent() = default;

  const std::string& GetEventName() const { return name; }
  // "player_info" and "inventory" as they are at this moment, then the event's own.
  std::vector<AnalyticsParameter> GetParameters() const;

 protected:
  // A parameter from any of the game's values.
  struct Field : AnalyticsParameter {
    Field(const char* key, std::string text) : AnalyticsParameter{key, std::move(text)} {}
    Field(const char* key, int integer) : AnalyticsParameter{key, std::int64_t{integer}} {}
    Field(const char* key, double real) : AnalyticsParameter{key, real} {}
    Field(const char* key, DateTime date) : Field(key, date.ToString("yyyyMMdd")) {}
    template <typename Enum>
      requires std::is_enum_v<Enum>
    Field(const char* key, Enum member) : Field(key, NameOf(member)) {}
  };

  // "player_info" reports `level`, or without one the level that the player has reached.
  explicit AnalyticsEvent(std::string name, std::initializer_list<Field> fields = {},
                          std::optional<int> level = {});

  // Daily levels have negative numbers, and the tutorial 0.
  static std::optional<int> IfAtLeast(int lowest, int level) {
    return level >= lowest ? std::optional(level) : std::nullopt;
  }

  virtual AnalyticsParameter SecondParameter() const;

 private:
  std::string name;
  std::vector<AnalyticsParameter> ownParameters;
  std::optional<int> level;
};

}  // namespace tandrel

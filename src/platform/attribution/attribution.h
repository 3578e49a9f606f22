#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/ads/ad_info.h"

namespace tandrel {

// The game's account with the attribution service.
struct AttributionTokens {
  std::string app;
  // By the name of the milestone.
  std::map<std::string, std::string> events;
};

enum class AttributionEnvironment { Production, Sandbox };

struct Revenue {
  double amount = 0;
  // An ISO 4217 code.
  std::string currency;
};

// Tells which installs turn out valuable. Everything may be called before `Start`, and nothing fails.
class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void Start(AttributionEnvironment environment) = 0;
  virtual bool IsEnabled() const = 0;
  virtual void AddSessionParameter(const std::string& name, const std::string& value) = 0;
  // The provider knows the milestone's token.
  virtual void TrackEvent(const std::string& milestone, const std::optional<Revenue>& revenue) = 0;
  virtual void TrackAdRevenue(const std::string& source, const AdInfo& ad) = 0;
};

}  // namespace tandrel

#pragma once

#include <map>
#include <string>

#include "engine/task/future.h"

namespace tandrel {

// Every remote value is a text; its reader knows what it means.
using RemoteValues = std::map<std::string, std::string>;

class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;

  virtual Future<> SetDefaults(RemoteValues values) = 0;
  // Always asks the source, and changes nothing.
  virtual Future<RemoteValues> Fetch() = 0;
  // Replaces the active values, for this run and for later ones.
  virtual Future<> Activate(RemoteValues values) = 0;
  // The active values over the defaults.
  virtual RemoteValues Values() const = 0;
};

}  // namespace tandrel

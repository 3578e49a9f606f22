#pragma once

#include "engine/task/future.h"

namespace tandrel {

class Connectivity {
 public:
  virtual ~Connectivity() = default;

  // Tells whether the internet can be reached. Never rejected.
  virtual Future<bool> Check() = 0;
};

// Without a server there is nothing to be cut off from.
class AlwaysOnline : public Connectivity {
 public:
  Future<bool> Check() override { return Future<bool>::Resolved(true); }
};

}  // namespace tandrel

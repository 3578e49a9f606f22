#pragma once

#include "engine/scene/component.h"

namespace tandrel {

// A spinner: it turns its node to `rotation`, and by as much again after every `interval`.
class Rotator : public Component {
 public:
  explicit Rotator(float rotation = -45, Seconds interval = 0.3s) : rotation(rotation), interval(interval) {}

 private:
  void Start() override;

  float rotation;
  Seconds interval;
};

}  // namespace tandrel

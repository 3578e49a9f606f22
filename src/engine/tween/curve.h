#pragma once

#include <vector>

namespace tandrel {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  bool operator==(const Keyframe&) const = default;
};

// A smooth (cubic Hermite) curve through keys that are ordered by time. It is flat beyond both ends.
struct AnimationCurve {
  float Evaluate(float time) const;
  bool operator==(const AnimationCurve&) const = default;

  std::vector<Keyframe> keys;
};

}  // namespace tandrel

/*
 * Evaluates a keyed curve by finding the two keys around a time and blending their values and
 * tangents.
 */
#include "engine/tween/curve.h"

#include <algorithm>

namespace tandrel {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Strictly later than `time`, so `span` below is above zero even where two keys share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Keyframe& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
         t * t * ((3 - 2 * t) * next->value - rest * span * next->inTangent);
}

}  // namespace tandrel

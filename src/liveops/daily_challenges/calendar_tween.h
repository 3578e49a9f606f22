#pragma once

#include "engine/tween/tween.h"

namespace tandrel {

inline constexpr char kCalendarTweenId[] = "Animate";

// Marks a tween as a part of the calendar's folding or unfolding, each of which completes the other's tweens.
inline Tween CalendarTween(const Tween& tween) {
  return tween.WithId(kCalendarTweenId);
}

}  // namespace tandrel

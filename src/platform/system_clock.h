#pragma once

#include "engine/core/date_time.h"

namespace tandrel {

// The machine's time and time zone.
class SystemClock : public WallClock {
 public:
  DateTime UtcNow() const override;
  TimeSpan UtcOffset(DateTime utc) const override;
};

}  // namespace tandrel

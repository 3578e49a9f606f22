#include "soak/way_home.h"

#include <stdexcept>
#include <string_view>

namespace tandrel {
namespace {

// The first of these that is in reach leads home, or out of what stands in the way. A level in play shows
// none of them.
constexpr std::string_view kWaysHome[]{"try-again", "close", "accept", "home", "tab-home"};

const Sight::Control* FindWayHome(const Sight& sight) {
  for (const std::string_view name : kWaysHome) {
    if (const Sight::Control* button = sight.FindButton(name)) return button;
  }
  return nullptr;
}

}  // namespace

Sight WalkHome(const Walker& walker) {
  Sight sight = walker.glance();
  const Seconds end = Time::Now() + walker.patience;
  for (int calm = 0;; sight = walker.glance()) {
    calm = sight.HasButton("play") ? calm + 1 : 0;
    if (calm == walker.calmGlances) return sight;
    if (Time::Now() > end) throw std::runtime_error("home is out of reach from " + sight.ToJson());
    if (calm > 0) continue;
    if (const Sight::Control* way = FindWayHome(sight)) {
      walker.tap(*way);
    } else {
      walker.stepOn(sight);
    }
  }
}

}  // namespace tandrel

/*
 * Turns the length of each frame into a rate, gathers the rates for 120 seconds of frame time,
 * then sorts them to find the median and the slow frames.
 */
#include "services/fps_controller.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "foundation/persistence_manager.h"
#include "services/analytics/app_events.h"
#include "services/firebase_manager.h"

namespace tandrel {
namespace {

constexpr Seconds kLogInterval = 120s;

// Needs ascending input. A rate equal to the limit is not counted: of 28, 30, 44, 45 and 60, three
// are under 45 and one is under 30.
int CountUnder(const std::vector<float>& sorted, float rate) {
  return static_cast<int>(std::ranges::lower_bound(sorted, rate) - sorted.begin());
}

}  // namespace

void FPSController::Update() {
  if (Time::Delta() <= 0s) return;
  fpsRecords.push_back(static_cast<float>(1s / Time::Delta()));
  timeSinceLastLog += Time::Delta();
  if (timeSinceLastLog < kLogInterval) return;

  Report();
  fpsRecords.clear();
  timeSinceLastLog = 0s;
}

void FPSController::Report() {
  std::ranges::sort(fpsRecords);
  const std::size_t count = fpsRecords.size();
  // The mean of the rates, not frames over time: frames of 10 ms and 40 ms give 100 and 25, so
  // 62.5 and not 40.
  const float average =
      std::accumulate(fpsRecords.begin(), fpsRecords.end(), 0.0f) / static_cast<float>(count);
  const float median = std::midpoint(fpsRecords[(count - 1) / 2], fpsRecords[count / 2]);
  FirebaseManager::SendEvent(FPSAnalyticsEvent(PersistenceManager::PlayerLevel.Get(), average, median,
                                               CountUnder(fpsRecords, 45), CountUnder(fpsRecords, 30)));
  Log::Info("Average FPS: {}, Median FPS: {}", average, median);
}

}  // namespace tandrel

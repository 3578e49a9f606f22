/*
 * Each setter logs its duration and files it under its own field through one shared `Record`,
 * which then checks whether the set is complete; the steps may finish in whatever order.
 */
#include "services/loading_time_helper.h"

#include "engine/core/log.h"
#include "services/analytics/app_events.h"
#include "services/firebase_manager.h"

namespace tandrel {

void LoadingTimeHelper::SetLoadingDuration(Seconds duration) {
  Record(&LoadingTimeHelper::loading, __func__, duration);
}

void LoadingTimeHelper::SetFirebaseDuration(Seconds duration) {
  Record(&LoadingTimeHelper::cloud, __func__, duration);
}

void LoadingTimeHelper::SetAdjustDuration(Seconds duration) {
  Record(&LoadingTimeHelper::attribution, __func__, duration);
}

void LoadingTimeHelper::SetMaxDuration(Seconds duration) {
  Record(&LoadingTimeHelper::ads, __func__, duration);
}

void LoadingTimeHelper::Record(Step step, std::string_view setter, Seconds duration) {
  Log::Info("LoadingTimeHelper - {}(): {}", setter, duration.count());
  // Without an instance the duration is only logged, and is lost to the event.
  if (const auto helper = Instance()) {
    (*helper).*step = duration.count();
    helper->TryGetSendFirebaseEvent();
  }
}

void LoadingTimeHelper::TryGetSendFirebaseEvent() {
  // A step counts as known once it has a value, so one of 0 seconds is enough. After the event, a
  // later duration still replaces the stored one but sends nothing.
  if (isEventSent || !loading || !cloud || !attribution || !ads) return;
  for (const auto& [name, seconds] : {std::pair{"loading", *loading},
                                      {"init_fire", *cloud},
                                      {"init_adj", *attribution},
                                      {"init_max", *ads}}) {
    Log::Info("LoadingTimeAnalyticsEvent() -> {}: {}", name, seconds);
  }
  FirebaseManager::SendEvent(LoadingTimeAnalyticsEvent(*loading, *cloud, *attribution, *ads));
  isEventSent = true;
}

}  // namespace tandrel

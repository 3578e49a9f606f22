/*
 * Runs the quests as a live op whose period ends with the UTC day. Loading either starts a first
 * day, rolls an expired one over, or resumes the running one as closed or live. The listener
 * spawned at a day's start makes the same roll once time is up.
 */
#include "liveops/quests/daily_quests_ops.h"

#include "engine/core/log.h"
#include "foundation/persistence_manager.h"
#include "liveops/leaderboard/leaderboard_manager.h"
#include "liveops/live_ops_manager.h"
#include "liveops/quests/daily_quests_manager.h"

namespace tandrel {
namespace {

// The stored flag keeps repeated loads of one completed day from adding more than a point.
void AwardIQPointOnce() {
  if (PersistenceManager::IsDailyQuestsFinished.Get()) return;
  PersistenceManager::PlayerIQ.Add(1);
  PersistenceManager::IsDailyQuestsFinished.Set(1);
  if (auto leaderboard = LeaderboardManager::Instance()) leaderboard->RefreshOwnRow();
}

}  // namespace

DateTime QuestDayEnd(DateTime utcStart) {
  // A start at 12:00 ends at 23:59:59.999 that day. One at 23:59:59.500 has 499 ms left, which is
  // 0 whole seconds, so it ends a day later.
  const DateTime end = utcStart.Date().AddDays(1) - 1ms;
  return WholeSeconds(end - utcStart) > 0 ? end : end.AddDays(1);
}

void DailyQuestsOps::LoadLiveOps() {
  if (LiveOpsTimeValue().empty()) {
    StartLiveOps();
    return;
  }
  // The closed and live branches hand out no tasks, so the widget depends on this for its texts
  // and ring positions.
  Quests().InitDailyQuestsStage();

  const int remaining = GetRemainingTimeSeconds(GetLiveOpsKey());
  if (remaining <= 0) {
    RollDay();
  } else if (Quests().AreDailyQuestsCompleted()) {
    Log::Info("Player finished quests, remaining time for reset: {} seconds", remaining);
    opStatus = OpsStatus::Closed;
    AwardIQPointOnce();
  } else {
    opStatus = OpsStatus::Live;
  }
}

void DailyQuestsOps::CloseLiveOps(OpsStatus /*status*/) {
  opStatus = OpsStatus::Closed;
  ClearEndDate(GetLiveOpsKey());
}

void DailyQuestsOps::StartDay(Opening opening, StageMove stageMove) {
  // Measured on the local clock, which may be put forward or back before the day ends.
  OpenPeriod(opening, QuestDayEnd(DateTime::UtcNow()).ToLocalTime() - DateTime::Now());
  if (stageMove == StageMove::Up) DailyQuestsManager::IncreaseDailyQuestStageIndex();
  if (stageMove == StageMove::Down) DailyQuestsManager::DecreaseDailyQuestStageIndex();
  Quests().StartDailyQuestsStage();
  if (watcher.IsDone()) watcher = LiveOpsManager::Instance()->Spawn(LiveOpsTimeListener());
}

void DailyQuestsOps::RollDay() {
  // Has to be asked first, since starting the new day resets the quests.
  if (Quests().AreDailyQuestsCompleted()) {
    StartNextLiveOps();
  } else {
    StartPreviousLiveOps();
  }
}

void DailyQuestsOps::StartNextLiveOps() {
  StartDay(Opening::Restarted, StageMove::Up);
}

void DailyQuestsOps::StartPreviousLiveOps() {
  StartDay(Opening::Restarted, StageMove::Down);
}

Task<> DailyQuestsOps::LiveOpsTimeListener() {
  while (true) {
    co_await Delay(1s);
    // A day that ends during a level is rolled once the main scene is open again, because
    // `Quests()` throws where there is no manager.
    if (LiveOpsManager::IsMainSceneOpen() && GetRemainingTimeSeconds(GetLiveOpsKey()) <= 0) RollDay();
  }
}

}  // namespace tandrel

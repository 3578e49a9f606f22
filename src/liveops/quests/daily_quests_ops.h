#pragma once

#include "engine/task/task.h"
#include "liveops/base_live_ops.h"

namespace tandrel {

// The last millisecond of the UTC date. A day counts as over when less than a second of it is left, so one
// that starts then ends on the following date.
DateTime QuestDayEnd(DateTime utcStart);

// The quests' day. A completed one raises the IQ and moves the player up a stage; any other moves them down.
class DailyQuestsOps : public BaseLiveOps {
 public:
  DailyQuestsOps() : BaseLiveOps("DailyQuestsOps") {}

  void StartLiveOps() override { StartDay(Opening::Started, StageMove::Stay); }
  void ResetLiveOps() override { StartDay(Opening::Restarted, StageMove::Stay); }
  void LoadLiveOps() override;
  void CloseLiveOps(OpsStatus status) override;

 private:
  enum class StageMove { Down, Stay, Up };
  // The new day is set before the stage moves, and the stage before its quests are handed out.
  void StartDay(Opening opening, StageMove stageMove);
  void RollDay();
  void StartNextLiveOps();
  void StartPreviousLiveOps();
  Task<> LiveOpsTimeListener();

  TaskHandle watcher;
};

}  // namespace tandrel

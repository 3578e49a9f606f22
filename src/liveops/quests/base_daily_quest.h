#pragma once

#include <string>
#include <string_view>

#include "foundation/stored_value.h"
#include "puzzle/content/daily_quest_stages.h"

namespace tandrel {

// What one daily quest is called, and where it keeps its values.
struct QuestKind {
  // Its `task_type` in the quest data and in analytics.
  std::string_view name;
  // How many stored units make one of those that the data and the widget count in.
  int unit = 1;
  StoredInt current;
  StoredInt target;
  // What the widget showed last.
  StoredInt last;
  // Whether its completion has been reported.
  StoredInt finished;
  std::string_view logPrefix;
};

// One of the day's quests. Progress goes straight to the store; the values that the widget reads are those of
// the last start or restore, which is how a level's progress waits for the way home.
class BaseDailyQuest {
 public:
  virtual ~BaseDailyQuest() = default;

  void StartQuest(const DailyQuest& task);
  // A running quest keeps the target that it was started with.
  void InitQuest(const DailyQuest& task);
  // In stored units. It goes on counting beyond the target.
  void UpdateQuestProgress(int progressValue);
  bool IsCompleted() const;
  // Marks the current value as shown.
  void UpdateLastValue();

  std::string_view GetQuestName() const { return kind.name; }
  int CurrentValue() const { return currentValue / kind.unit; }
  // At least 1, whatever is stored.
  int TargetValue() const;
  int LastValue() const { return lastValue / kind.unit; }
  const std::string& Content() const { return content; }
  const std::string& CirclePosition() const { return circlePosition; }

 protected:
  explicit BaseDailyQuest(const QuestKind& kind) : kind(kind) {}

  // Stores the progress, and reports the completion once.
  virtual void Count(int progressValue);

 private:
  const QuestKind& kind;
  int currentValue = 0;
  int targetValue = 0;
  int lastValue = 0;
  std::string content;
  std::string circlePosition;
};

class CompletedLevelsQuest : public BaseDailyQuest {
 public:
  CompletedLevelsQuest();
};

// Counts a win only if no failure came before it.
class FirstTryWinsQuest : public BaseDailyQuest {
 public:
  FirstTryWinsQuest();

 private:
  void Count(int progressValue) override;
};

// Takes seconds and shows minutes.
class PlayTimeMinutesQuest : public BaseDailyQuest {
 public:
  PlayTimeMinutesQuest();
};

}  // namespace tandrel

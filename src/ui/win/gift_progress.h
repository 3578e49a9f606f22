#pragma once

#include <optional>
#include <span>
#include <string>

#include "puzzle/content/reward_data.h"

namespace tandrel {

// Where a won level stands in its stretch of levels.
struct GiftProgress {
  bool IsGiftDue() const { return levelsDone == row.target; }
  // How full the bar is before the win and after it.
  float StartValue() const { return static_cast<float>(levelsDone - 1) / static_cast<float>(row.target); }
  float EndValue() const { return static_cast<float>(levelsDone) / static_cast<float>(row.target); }

  RewardProgress row;
  int levelsDone = 0;
};

// Past the table's end the stretches go on, each as long as its last one. None when the table gives no
// stretch of any length.
std::optional<GiftProgress> FindGiftProgress(std::span<const RewardProgress> table, int completedLevel);

// The gift as analytics knows it: {"reward":{hint}, "count":{1}}.
std::string RewardContent(const RewardProgress& row);

}  // namespace tandrel

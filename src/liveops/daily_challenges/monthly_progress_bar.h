#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/object_pool.h"

namespace tandrel {

class CanvasGroup;
class Graphic;
class Slider;
class Text;

// The calendar's bar of a month's wins, with a mark for each of the month's targets.
class MonthlyProgressBar : public Component {
 public:
  struct Mark {
    Graphic& checkImage;
    Text& targetText;
    CanvasGroup& reward;
    // Copies of `reward`.
    ObjectPool<CanvasGroup> floatingRewards;
  };
  struct View {
    Slider& slider;
    std::vector<Mark> marks;
  };

  explicit MonthlyProgressBar(View view) : view(std::move(view)) {}

  // At once; a fill that is under way is given up.
  void SetProgress(DateTime month, int completedCount);
  // Fills the bar by the latest win, and floats up the reward of the mark that it reaches.
  void UpdateProgress(DateTime month, int completedCount);

  Task<> Unfold();
  void Fold();

 private:
  void FloatReward(Mark& mark);

  View view;
};

}  // namespace tandrel

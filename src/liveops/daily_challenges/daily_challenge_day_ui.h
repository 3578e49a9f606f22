#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace tandrel {

class Button;
class Graphic;
class Text;

enum class DailyChallengeDayState {
  // The cell shows no day.
  None,
  // Today or earlier, and not won.
  Active,
  // Still to come.
  Passive,
  Completed,
  Selected,
};

// One cell of the calendar's grid.
class DailyChallengeDayUI : public Component {
 public:
  struct View {
    Button& button;
    // Under a day that has come, and under one that has not.
    Graphic& tile;
    Graphic& passiveTile;
    // The highlight of the selected day.
    Graphic& activeBg;
    Text& title;
    // The stamp of a won day.
    Graphic& circle;
    Graphic& check;
    Color activeTitleColor;
    Color passiveTitleColor;
  };

  explicit DailyChallengeDayUI(View view) : view(view) {}

  // A hidden cell shows only its tile until the three `Show` operations bring in the rest.
  void Initialize(int day, bool isActive, bool isCompleted, bool isHidden);
  void ResetObjects();

  void OnClick() { Select(false); }
  // Only an active cell can be selected.
  void Select(bool isHidden);
  void DeSelect();

  void ShowTitleAndBg(bool showBg);
  void ShowCircleAndCheck();
  // Stamps the day. The sequence is given up when the cell is reset.
  Tween ShowForWin();

  int DayNo() const { return dayNo; }
  bool IsUsed() const { return state != DailyChallengeDayState::None; }

  Event<DailyChallengeDayUI&> onSelected;

 private:
  void SetState(DailyChallengeDayState newState);
  void SetTitleColor(bool isHighlighted);

  View view;
  DailyChallengeDayState state = DailyChallengeDayState::None;
  int dayNo = 0;
  Tween stamp;
};

}  // namespace tandrel

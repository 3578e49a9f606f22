#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/node.h"
#include "foundation/singleton.h"

namespace tandrel {

class CanvasGroup;
class DailyChallengeDayUI;
class MonthlyProgressBar;
class Text;

// The calendar tab: a month of days, from which the player picks one to play. It also grants the monthly
// rewards.
class DailyChallengesController : public Singleton<DailyChallengesController> {
 public:
  struct View {
    Node& header;
    CanvasGroup& sun;
    Node& logo;
    MonthlyProgressBar& progressBar;
    Node& leftArrow;
    Node& rightArrow;
    Text& calendarTitle;
    CanvasGroup& dayTitlesCanvasGroup;
    CanvasGroup& calendarCanvasGroup;
    // See `CellIndexOf`.
    std::vector<Ref<DailyChallengeDayUI>> dailyChallengeDayUIs;
    Node& playButton;
    // On the home panel's card: today's date, and the day's number on its calendar page.
    Text& homeDailyDate;
    Text& homeDailyDay;
  };

  // The arrows' anchored x while the calendar is unfolded.
  static constexpr float kLeftArrowX = 81;
  static constexpr float kRightArrowX = -226;

  explicit DailyChallengesController(View view) : view(std::move(view)) {}

  // Pages back until a playable day is selected; with `reset`, from today's month.
  void SelectDailyChallengeDay(bool reset);
  void ShowPreviousMonth() { TurnPage(-1); }
  void ShowNextMonth() { TurnPage(1); }

  // Unfolds the tab after a daily level, and stamps the day if it was won.
  void Animate();
  // Folds the tab away for a daily level.
  void ReverseAnimate();

  // The day to play. Its month is the one on display, also when that has no day to select.
  DateTime selectedDate;

 private:
  void Start() override;

  void ShowMonth(bool isHidden, bool setProgress);
  void TurnPage(int months);
  void SelectDay(DailyChallengeDayUI& dayUi);
  void SetProgress();
  bool IsOnDisplay(DateTime date) const;

  void FinishAnimation();
  Task<> Unfold(DateTime played);
  Task<> AnimateHeader();
  Task<> ReverseAnimateHeader();
  Task<> ShowDaysForQuit();
  Task<> ShowDaysForWin(DateTime won);

  View view;
  Ref<DailyChallengeDayUI> selectedDailyChallengeDayUI;
  float headerHeight = 0;
  TaskHandle animation;
};

}  // namespace tandrel

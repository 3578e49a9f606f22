/*
 * Runs the calendar tab: it lays the days of one month out in a fixed set of cells, keeps one of
 * them selected, and folds and unfolds the tab around a daily level. `selectedDate` drives it:
 * paging moves it, `ShowMonth` draws its month, and a cell's `onSelected` comes back to
 * `SelectDay`, which sets its day. The animations are tasks that wait on tweens, and the player
 * can turn the page between their steps, so they check again which month is on display. Wins come
 * from the shared `DailyChallengesProgress`.
 */
#include "liveops/daily_challenges/daily_challenges_controller.h"

#include <string>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "liveops/daily_challenges/calendar_rules.h"
#include "liveops/daily_challenges/calendar_tween.h"
#include "liveops/daily_challenges/daily_challenge_day_ui.h"
#include "liveops/daily_challenges/monthly_progress_bar.h"
#include "puzzle/level/game_manager.h"
#include "puzzle/level/level_manager.h"

namespace tandrel {
namespace {

// Five years of pages, so that the search ends even for a player who has won every day in them.
constexpr int kMonthsSearched = 60;
constexpr Seconds kSunTurnTime = 10s;
constexpr Seconds kDayInterval = 10ms;
constexpr float kHiddenLeftArrowX = -250;
constexpr float kHiddenRightArrowX = 120;

const DailyChallengesProgress& Progress() {
  return ReferenceHolder::LevelManager->dailyChallengesProgress;
}

int WinsInMonthOf(DateTime date) {
  return Progress().GetCurrentProgress(date.Year(), date.Month()).completedCount;
}

// Pays by the month of the level's own date, whatever page is on display. The win must already be
// recorded when the event comes, or the count would be one short. The trophy target pays its coins
// as well as the trophy.
void OnDailyLevelCompleted() {
  const DateTime won = ReferenceHolder::GameManager->DailyLevelDate();
  const MonthlyTargets targets = TargetsOfMonth(won);
  const auto reached = TargetReachedAt(targets, WinsInMonthOf(won));
  if (!reached) return;
  if (*reached == kTrophyTarget) PersistenceManager::DailyChallengesTrophyCount.Add(1);
  PersistenceManager::Coin.Add(targets[*reached].rewardCoinAmount);
}

}  // namespace

// The cells must be subscribed to before the first selection, because
// `selectedDailyChallengeDayUI` is filled in only by `SelectDay`; without it the search would page
// back to its limit. The header's height is read while it is still unfolded, as folding takes it
// to 0.
void DailyChallengesController::Start() {
  headerHeight = view.header.Height();
  for (const auto& day : view.dailyChallengeDayUIs) {
    day->onSelected.Subscribe(*this, &DailyChallengesController::SelectDay);
  }
  SelectDailyChallengeDay(true);
  Rotate(view.sun.GetNode(), -360, kSunTurnTime, Ease::Linear).Relative().Loops(kForever);
  ReferenceHolder::GameManager->onDailyLevelCompleted.Subscribe(*this, OnDailyLevelCompleted);
}

void DailyChallengesController::SelectDailyChallengeDay(bool reset) {
  if (reset) {
    selectedDate = DateTime::Today();
    ShowMonth(false, true);
  }
  for (int step = 0; step < kMonthsSearched && !selectedDailyChallengeDayUI; ++step) ShowPreviousMonth();
}

// Going to the first keeps `selectedDate` in the new month even if no day there can be selected.
void DailyChallengesController::TurnPage(int months) {
  selectedDate = FirstOfMonth(selectedDate.AddMonths(months));
  ShowMonth(false, true);
}

void DailyChallengesController::ShowMonth(bool isHidden, bool setProgress) {
  if (setProgress) SetProgress();
  // Cleared before the cells are filled, since the loop below offers days only while nothing is
  // selected.
  selectedDailyChallengeDayUI = nullptr;
  for (const auto& day : view.dailyChallengeDayUIs) day->ResetObjects();

  // Backwards, so that the latest playable day is the one selected.
  const DateTime today = DateTime::Today();
  const DateTime first = FirstOfMonth(selectedDate);
  for (int dayNo = DateTime::DaysInMonth(first.Year(), first.Month()); dayNo >= 1; --dayNo) {
    const DateTime date = first.AddDays(dayNo - 1);
    DailyChallengeDayUI& day = *view.dailyChallengeDayUIs[CellIndexOf(date)];
    day.Initialize(dayNo, date <= today, Progress().IsCompleted(date), isHidden);
    // Cells that are won or still to come refuse. If today is the 15th and won, and the 14th is
    // not, the days from the month's end down to the 15th refuse and the 14th is taken.
    if (!selectedDailyChallengeDayUI) day.Select(isHidden);
  }
  view.calendarTitle.SetText(first.ToString("MMMM yyyy"));
  view.playButton.SetActive(static_cast<bool>(selectedDailyChallengeDayUI));
}

void DailyChallengesController::SelectDay(DailyChallengeDayUI& dayUi) {
  if (selectedDailyChallengeDayUI) selectedDailyChallengeDayUI->DeSelect();
  selectedDailyChallengeDayUI = dayUi;
  selectedDate = {selectedDate.Year(), selectedDate.Month(), dayUi.DayNo()};
  // Today, whichever day is chosen.
  const DateTime today = DateTime::Today();
  view.homeDailyDate.SetText(today.ToString("MMMM dd"));
  view.homeDailyDay.SetText(std::to_string(today.Day()));
}

void DailyChallengesController::SetProgress() {
  view.progressBar.SetProgress(selectedDate, WinsInMonthOf(selectedDate));
}

bool DailyChallengesController::IsOnDisplay(DateTime date) const {
  return FirstOfMonth(date) == FirstOfMonth(selectedDate);
}

// Folding and unfolding.

void DailyChallengesController::Animate() {
  FinishAnimation();
  // The day is passed by value, as paging during the animation changes `selectedDate`.
  animation = Spawn(Unfold(selectedDate));
}

void DailyChallengesController::ReverseAnimate() {
  FinishAnimation();
  animation = Spawn(ReverseAnimateHeader());
  CalendarTween(Scale(view.playButton, 0, 0.25s, Ease::InBack));
  CalendarTween(MoveX(view.leftArrow, kHiddenLeftArrowX, 0.2s, Ease::InBack));
  CalendarTween(MoveX(view.rightArrow, kHiddenRightArrowX, 0.2s, Ease::InBack));
  CalendarTween(Fade(view.calendarTitle, 0, 0.4s));
  CalendarTween(Fade(view.dayTitlesCanvasGroup, 0, 0.3s));
  CalendarTween(Fade(view.calendarCanvasGroup, 0, 0.3s));
  view.calendarCanvasGroup.SetTakesTouches(false);
}

// The task is stopped first, so that completing the tween it waits on can't set off its next step.
void DailyChallengesController::FinishAnimation() {
  animation.Stop();
  CompleteTweens(kCalendarTweenId);
}

// The player may turn the page once the arrows are in, and then misses the celebration; a page with no day to
// play turns back at the end, as it does whenever the tab opens.
Task<> DailyChallengesController::Unfold(DateTime played) {
  const bool isWon = Progress().IsCompleted(played);
  co_await AnimateHeader();
  if (isWon && IsOnDisplay(played)) {
    view.progressBar.UpdateProgress(played, WinsInMonthOf(played));
  } else {
    SetProgress();
  }

  co_await CalendarTween(MoveX(view.leftArrow, kLeftArrowX, 0.2s, Ease::OutBack));
  co_await CalendarTween(MoveX(view.rightArrow, kRightArrowX, 0.2s, Ease::OutBack));
  CalendarTween(Fade(view.calendarTitle, 1, 0.15s));
  co_await CalendarTween(Fade(view.dayTitlesCanvasGroup, 1, 0.15s));

  // The bar is left alone here, because `SetProgress` would kill the fill that may still be
  // running.
  ShowMonth(true, false);
  co_await CalendarTween(Fade(view.calendarCanvasGroup, 1, 0.15s));
  view.calendarCanvasGroup.SetTakesTouches(true);
  // Asked again, since the arrows have been in for a while and the page may have turned.
  if (isWon && IsOnDisplay(played)) {
    co_await ShowDaysForWin(played);
  } else {
    co_await ShowDaysForQuit();
  }

  SelectDailyChallengeDay(false);
  if (selectedDailyChallengeDayUI) selectedDailyChallengeDayUI->ShowTitleAndBg(true);
  co_await CalendarTween(Scale(view.playButton, 1, 0.35s, Ease::OutBack));
}

Task<> DailyChallengesController::AnimateHeader() {
  co_await CalendarTween(ResizeHeight(view.header, headerHeight, 0.25s, Ease::OutBack));
  co_await CalendarTween(Scale(view.logo, 1, 0.35s, Ease::OutBack).From(0));
  CalendarTween(Fade(view.sun, 1, 0.3s, Ease::Linear));
  co_await view.progressBar.Unfold();
}

Task<> DailyChallengesController::ReverseAnimateHeader() {
  CalendarTween(Fade(view.sun, 0, 0.2s, Ease::Linear));
  view.progressBar.Fold();
  co_await CalendarTween(Scale(view.logo, 0, 0.2s, Ease::InBack).From(1));
  co_await CalendarTween(ResizeHeight(view.header, 0, 0.25s, Ease::InBack));
}

Task<> DailyChallengesController::ShowDaysForQuit() {
  for (const auto& day : view.dailyChallengeDayUIs) {
    if (!day->IsUsed()) continue;
    day->ShowTitleAndBg(false);
    day->ShowCircleAndCheck();
    co_await Delay(kDayInterval);
  }
}

Task<> DailyChallengesController::ShowDaysForWin(DateTime won) {
  for (const auto& day : view.dailyChallengeDayUIs) {
    if (!day->IsUsed()) continue;
    day->ShowTitleAndBg(false);
    co_await Delay(kDayInterval);
  }
  // After a page turn the won day's cell index would point at a day of another month.
  if (!IsOnDisplay(won)) co_return;

  const auto& wonDay = view.dailyChallengeDayUIs[CellIndexOf(won)];
  for (const auto& day : view.dailyChallengeDayUIs) {
    if (day->IsUsed() && &day != &wonDay) day->ShowCircleAndCheck();
  }
  co_await wonDay->ShowForWin();
}

}  // namespace tandrel

/*
 * Shows a month's wins on a slider and marks the targets they reach. `SetProgress` puts the bar
 * straight at a count, and `UpdateProgress` builds on it to play the latest win: step back one,
 * fill forward, then float the reward if a target was met. `Unfold` and `Fold` scale the whole bar
 * and fade its marks.
 */
#include "liveops/daily_challenges/monthly_progress_bar.h"

#include <string>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "liveops/daily_challenges/calendar_rules.h"
#include "liveops/daily_challenges/calendar_tween.h"

namespace tandrel {
namespace {

constexpr Seconds kFoldTime = 0.2s;
constexpr Seconds kFillTime = 1s;
constexpr Seconds kFloatTime = 1s;
constexpr float kFloatHeight = 100;

// Each part of a mark comes `stagger` later than the one before it.
void FadeMark(const MonthlyProgressBar::Mark& mark, float alpha, Seconds stagger) {
  CalendarTween(Fade(mark.reward, alpha, kFoldTime, Ease::Linear).Delayed(stagger));
  CalendarTween(Fade(mark.targetText, alpha, kFoldTime, Ease::Linear).Delayed(2 * stagger));
  CalendarTween(Fade(mark.checkImage, alpha, kFoldTime, Ease::Linear).Delayed(3 * stagger));
}

}  // namespace

void MonthlyProgressBar::SetProgress(DateTime month, int completedCount) {
  const MonthlyTargets targets = TargetsOfMonth(month);
  // A fill still running would go on moving the slider after the new value is set.
  KillTweens(view.slider);
  view.slider.SetValue(MapProgressValue(targets, completedCount));
  for (int index = 0; index < kMonthlyTargetCount; ++index) {
    const int score = targets[index].targetScore;
    view.marks[index].targetText.SetText(std::to_string(score) + " WINS");
    view.marks[index].checkImage.SetEnabled(completedCount >= score);
  }
}

void MonthlyProgressBar::UpdateProgress(DateTime month, int completedCount) {
  // With a target of 10 and the tenth win, the bar starts at 9 with the mark unchecked, and
  // `FloatReward` checks it when the fill ends.
  SetProgress(month, completedCount - 1);
  const MonthlyTargets targets = TargetsOfMonth(month);
  const Tween fill = Slide(view.slider, MapProgressValue(targets, completedCount), kFillTime, Ease::Linear);
  if (const auto reached = TargetReachedAt(targets, completedCount)) {
    fill.OnComplete([this, index = *reached] { FloatReward(view.marks[index]); });
  }
}

void MonthlyProgressBar::FloatReward(Mark& mark) {
  mark.checkImage.SetEnabled(true);

  CanvasGroup& copy = mark.floatingRewards.Spawn(*mark.reward.GetNode().Parent());
  // A copy from the pool may have been faded to 0 by its last flight.
  copy.SetAlpha(1);
  Sequence()
      .Then(MoveLocalY(copy.GetNode(), kFloatHeight, kFloatTime, Ease::Linear).Relative())
      .With(Fade(copy, 0, kFloatTime, Ease::Linear))
      .OnComplete([&mark, &copy] { mark.floatingRewards.Despawn(copy); });
}

Task<> MonthlyProgressBar::Unfold() {
  co_await CalendarTween(Scale(GetNode(), 1, kFoldTime, Ease::OutBack).From(0));
  // A mark at index 2 has a stagger of 0.1 s, so its parts start after 0.1, 0.2 and 0.3 s.
  for (int index = 0; index < kMonthlyTargetCount; ++index) FadeMark(view.marks[index], 1, index * 0.05s);
}

void MonthlyProgressBar::Fold() {
  CalendarTween(Scale(GetNode(), 0, kFoldTime, Ease::InBack).From(1));
  for (const Mark& mark : view.marks) FadeMark(mark, 0, 0s);
}

}  // namespace tandrel

/*
 * One day tile of the calendar, driven by a single state that decides which layers are enabled and
 * whether it takes taps. Alpha is handled apart from the state: a tile can be set up hidden, and
 * the Show methods then fade its parts in. A fade shows only on a layer that the state has
 * enabled, so the state must be set first.
 */
#include "liveops/daily_challenges/daily_challenge_day_ui.h"

#include <array>
#include <string>

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "liveops/daily_challenges/calendar_tween.h"

namespace tandrel {
namespace {

using State = DailyChallengeDayState;

constexpr Seconds kFadeTime = 0.2s;

void FadeIn(Graphic& graphic) {
  CalendarTween(Fade(graphic, 1, kFadeTime, Ease::Linear));
}

}  // namespace

void DailyChallengeDayUI::Initialize(int day, bool isActive, bool isCompleted, bool isHidden) {
  dayNo = day;
  GetNode().SetName("day-" + std::to_string(day));
  view.title.SetText(std::to_string(day));
  // A win outranks the rest, so a completed day never becomes selectable.
  SetState(isCompleted ? State::Completed : isActive ? State::Active : State::Passive);
  SetTitleColor(false);
  // The tiles stay as they are, so that the grid is in place before its days come in.
  for (Graphic* part : std::array<Graphic*, 4>{&view.title, &view.activeBg, &view.circle, &view.check}) {
    part->SetAlpha(isHidden ? 0 : 1);
  }
}

void DailyChallengeDayUI::ResetObjects() {
  // Stops a running win animation, which would otherwise go on changing the tile. The check's
  // scale is then restored, since the animation may have stopped anywhere up to 1.5.
  stamp.Kill();
  view.check.GetNode().SetScale(1);
  SetState(State::None);
}

void DailyChallengeDayUI::Select(bool isHidden) {
  if (state != State::Active) return;
  // Runs while this tile is still Active, so a DeSelect that reaches it from the callback does
  // nothing.
  onSelected(*this);
  SetState(State::Selected);
  SetTitleColor(true);
  view.title.SetAlpha(isHidden ? 0 : 1);
  view.activeBg.SetAlpha(isHidden ? 0 : 1);
}

void DailyChallengeDayUI::DeSelect() {
  // Completed and passive days keep their state when the selection moves on.
  if (state != State::Selected) return;
  SetState(State::Active);
  SetTitleColor(false);
}

void DailyChallengeDayUI::ShowTitleAndBg(bool showBg) {
  if (showBg) FadeIn(view.activeBg);
  // The white title belongs to the selected background, so one flag decides both.
  SetTitleColor(showBg);
  FadeIn(view.title);
}

void DailyChallengeDayUI::ShowCircleAndCheck() {
  FadeIn(view.circle);
  FadeIn(view.check);
}

Tween DailyChallengeDayUI::ShowForWin() {
  Node& tick = view.check.GetNode();
  // Lasts 1.1 seconds: the title takes 0.2, the circle 0.5 with the background beside it, the
  // check 0.2 while it grows, and its return to size 0.2.
  stamp = Sequence()
              .Then(Fade(view.title, 1, kFadeTime, Ease::Linear))
              .Then(Fade(view.circle, 1, 0.5s, Ease::Linear))
              .With(Fade(view.activeBg, 1, kFadeTime, Ease::Linear))
              .Then(Fade(view.check, 1, kFadeTime, Ease::Linear))
              .With(Scale(tick, 1.5f, 0.2s, Ease::Linear))
              .Then(Scale(tick, 1, 0.2s, Ease::OutBack));
  return CalendarTween(stamp);
}

void DailyChallengeDayUI::SetState(State newState) {
  state = newState;
  // Scaled away and not deactivated, so that it keeps its place in the grid.
  GetNode().SetScale(IsUsed() ? 1 : 0);
  // A selected day takes no further taps until DeSelect makes it Active again.
  view.button.SetInteractable(state == State::Active);
  view.tile.SetEnabled(state != State::Passive);
  view.passiveTile.SetEnabled(state == State::Passive);
  view.activeBg.SetEnabled(state == State::Selected);
  view.circle.SetEnabled(state == State::Completed);
  view.check.SetEnabled(state == State::Completed);
}

void DailyChallengeDayUI::SetTitleColor(bool isHighlighted) {
  const Color plain = state == State::Passive ? view.passiveTitleColor : view.activeTitleColor;
  // Keeps the current alpha, so recolouring neither reveals a hidden title nor breaks into its
  // fade.
  view.title.SetColor((isHighlighted ? kWhite : plain).WithAlpha(view.title.Alpha()));
}

}  // namespace tandrel

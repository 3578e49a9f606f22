#include "puzzle/tutorial/tutorial_screen.h"

#include "engine/core/screen.h"
#include "engine/tween/tweens.h"
#include "foundation/reference_holder.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/tutorial/tutorial_steps.h"

namespace tandrel {
namespace {

void PopIn(Node& mark) {
  mark.SetActive(true);
  Scale(mark, 1, 0.35s, Ease::OutBack).From(0);
}

}  // namespace

void TutorialScreen::Page::Show(int stepNumber) const {
  KillTweens(node);
  title.SetText(TutorialStepOf(stepNumber).title);
  description.SetText(TutorialStepOf(stepNumber).description);
}

void TutorialScreen::Enter() {
  view.page.Show(1);
  view.category.SetActive(false);
  const float linkAreaHeight = view.linkArea.Height();
  Sequence()
      .Then(Fade(view.title, 1, 0.3s).From(0))
      .With(Fade(view.progress, 1, 0.3s).From(0))
      .Then(ResizeHeight(view.linkArea, linkAreaHeight, 0.3s, Ease::OutBack).From(0))
      .Then(Scale(view.descriptionPanel, 1, 0.35s, Ease::OutBack).From(0))
      .Call([this] { view.category.SetActive(true); });
}

void TutorialScreen::UpdateStepTitle(int stepNumber) {
  PopIn(view.marks.at(stepNumber - 1).current);
  KillTweens(view.dragTip);
  Fade(view.dragTip, stepNumber == 1 ? 1 : 0, 0.2s);
  if (stepNumber == 1) return;

  const float offScreen = Screen::Size().x + 500;
  view.page.Show(stepNumber - 1);
  view.nextPage.Show(stepNumber);
  MoveLocalX(view.page.node, offScreen, 0.3s, Ease::InBack).From(0);
  MoveLocalX(view.nextPage.node, 0, 0.4s, Ease::OutBack).From(-offScreen).Delayed(0.2s);
}

void TutorialScreen::MarkStepDone(int stepNumber) {
  const StepMark& mark = view.marks.at(stepNumber - 1);
  mark.current.SetActive(false);
  PopIn(mark.done);
}

Task<> TutorialScreen::ClearScreen() {
  view.category.SetActive(false);
  ResizeHeight(view.linkArea, 0, 0.24s, Ease::OutSine);
  Fade(view.title, 0, 0.5s, Ease::Linear);
  Fade(view.progress, 0, 0.5s, Ease::Linear);
  MoveY(view.nextPage.node, -1000, 0.3s, Ease::InBack).Relative();
  ReferenceHolder::GridManager->ClearEmptyTiles();
  co_await Resize(view.descriptionPanel, {0, 0}, 0.5s, Ease::InBack);
}

}  // namespace tandrel

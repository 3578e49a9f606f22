/*
 * Changes the tutorial's texts by sliding two pages, and folds the surroundings away at the end.
 * The pages swap no roles: before a slide, `page` takes over the texts that `nextPage` was
 * showing.
 */
#include "puzzle/tutorial/tutorial_screen.h"

#include "engine/core/screen.h"
#include "engine/tween/tweens.h"
#include "foundation/reference_holder.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/tutorial/tutorial_steps.h"

namespace tandrel {

void TutorialScreen::Page::Show(int stepNumber) const {
  // A slide still running from the previous step would otherwise keep moving the page.
  KillTweens(node);
  title.SetText(TutorialStepOf(stepNumber).title);
  description.SetText(TutorialStepOf(stepNumber).description);
}

void TutorialScreen::UpdateStepTitle(int stepNumber) {
  if (stepNumber == 1) {
    view.page.Show(1);
    return;
  }

  const float offScreen = Screen::Size().x + 500;
  view.page.Show(stepNumber - 1);
  view.nextPage.Show(stepNumber);
  // For step 3, `page` shows step 2 from the resting place and leaves to the right, while
  // `nextPage` brings step 3 in from the left.
  MoveLocalX(view.page.node, offScreen, 0.3s, Ease::InBack).From(0);
  MoveLocalX(view.nextPage.node, 0, 0.4s, Ease::OutBack).From(-offScreen).Delayed(0.2s);
}

Task<> TutorialScreen::ClearScreen() {
  view.category.SetActive(false);
  ResizeHeight(view.linkArea, 0, 0.24s, Ease::OutSine);
  Fade(view.title, 0, 0.5s, Ease::Linear);
  MoveY(view.nextPage.node, -1000, 0.3s, Ease::InBack).Relative();
  ReferenceHolder::GridManager->DestroyEmptyTiles();
  // The awaited tween lasts 0.5 s, no less than the others started here, so they are over too when
  // the coroutine returns.
  co_await Resize(view.descriptionPanel, {0, 0}, 0.5s, Ease::InBack);
}

}  // namespace tandrel

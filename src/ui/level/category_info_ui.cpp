/*
 * Slides a pill between a closed and an open height and fills it with the category of a tile.
 * Opening tucks the pill away first, which cancels a running slide and a delayed close, so it
 * starts from the same height each time. Closing waits for its delay before it moves the pill.
 */
#include "ui/level/category_info_ui.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/tween/tweens.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/content/category_icon_data.h"

namespace tandrel {
namespace {

constexpr float kClosedY = -200;
constexpr float kOvershootY = -310;
constexpr float kOpenY = -295;
constexpr Seconds kStepTime = 0.14s;

// The text, with room for the icon and the margins.
float PillWidth(float textWidth) {
  // A text of 300 gives 300 + 160 + 64 = 524. The pill stays between 344 and 874 wide.
  return std::clamp(textWidth, 120.0f, 650.0f) + 160 + 64;
}

}  // namespace

float CategoryInfoUI::LowestY() const {
  // Uses the open height instead of the current one, so the result also holds while the pill is
  // closed or moving.
  return GetNode().LocalPosition().y + kOpenY - Pill().Height() / 2;
}

void CategoryInfoUI::Tuck() {
  pendingClose.Kill();
  slide.Kill();
  isOpen = false;
  Pill().SetAnchoredY(kClosedY);
}

void CategoryInfoUI::OpenTween(const TileController& tile) {
  Tuck();
  Pill().SetAnchoredX(0);
  isOpen = true;
  SetNewCategoryInfo(tile);
  slide = Sequence()
              .Then(MoveY(Pill(), kOvershootY, kStepTime, Ease::InSine))
              .Then(MoveY(Pill(), kOpenY, kStepTime, Ease::InSine));
}

void CategoryInfoUI::CloseTween(Seconds delay) {
  // A second call restarts the wait.
  pendingClose.Kill();
  pendingClose = DelayedCall(*this, delay, [this] {
    isOpen = false;
    slide.Kill();
    slide = Sequence()
                .Then(MoveY(Pill(), kOvershootY, kStepTime, Ease::InSine))
                .Then(MoveY(Pill(), kClosedY, kStepTime, Ease::InSine));
  });
}

void CategoryInfoUI::SetNewCategoryInfo(const TileController& tile) {
  shownCategory = tile.GetCategoryID();
  view.categoryInfoColor.SetColor(tile.CategoryColor());
  view.categoryInfoText.SetText(ToUpper(tile.Data().catagoryName));
  view.categoryInfoIcon.sprite = CategoryIconData::IconOf(tile.GetCategoryID());
  // The width depends on the caption, so the text must be set first.
  Pill().SetWidth(PillWidth(view.categoryInfoText.PreferredWidth()));
}

}  // namespace tandrel

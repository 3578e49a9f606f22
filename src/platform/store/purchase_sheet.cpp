/*
 * Slides a sheet in over a fading backdrop, and on an answer passes it on, slides out and destroys
 * the node.
 */
#include "platform/store/purchase_sheet.h"

#include "engine/tween/tweens.h"

namespace tandrel {
namespace {

constexpr Seconds kSlideTime = 0.25s;

}  // namespace

void PurchaseSheet::Answer(bool isConfirmed) {
  answer.Resolve(isConfirmed);
  view.group.interactable = false;
  // An answer within the first 0.25 seconds would otherwise leave both slides moving the panel.
  KillTweensOfBranch(GetNode());
  Sequence()
      .Then(MoveY(view.panel, -view.panel.Height(), kSlideTime, Ease::InSine))
      .With(Fade(view.backdrop, 0, kSlideTime))
      .OnComplete([this] { GetNode().Destroy(); });
}

void PurchaseSheet::Start() {
  Fade(view.backdrop, 1, kSlideTime).From(0);
  MoveY(view.panel, 0, kSlideTime, Ease::OutCubic).From(-view.panel.Height());
}

}  // namespace tandrel

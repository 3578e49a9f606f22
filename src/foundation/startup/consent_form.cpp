/*
 * Fades and pops the form in, then on acceptance runs the callback and animates the form away
 * before destroying its node.
 */
#include "foundation/startup/consent_form.h"

#include "engine/tween/tweens.h"

namespace tandrel {
namespace {

constexpr Seconds kFadeTime = 0.2s;
constexpr float kSmallScale = 0.85f;

}  // namespace

void ConsentForm::OnClickAcceptButton() {
  // Input goes off first, so that no second tap runs the callback during the fade.
  view.group.interactable = false;
  onAccept();
  Spawn(Close());
}

void ConsentForm::Start() {
  Fade(view.group, 1, kFadeTime).From(0);
  Scale(view.card, 1, 0.35s, Ease::OutBack).From(kSmallScale);
}

Task<> ConsentForm::Close() {
  Scale(view.card, kSmallScale, kFadeTime, Ease::InBack);
  co_await Fade(view.group, 0, kFadeTime);
  GetNode().Destroy();
}

}  // namespace tandrel

/*
 * Puts the values it is given on the home card, and moves the prime-time banner and its star
 * around the play button. SetStarHuntGift and SetStarHuntGiftBox both set the icon and switch the
 * amount tag, so either can follow the other. The banner's entry is kept in primeTimeEntry, which
 * has to be killed before anything else places the banner or the star.
 */
#include "liveops/star_hunt/star_hunt_ops_ui.h"

#include <fmt/core.h>

#include "engine/core/enum_name.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/reference_holder.h"
#include "foundation/vibration_manager.h"
#include "liveops/star_hunt/star_hunt_ops.h"
#include "liveops/star_hunt/star_hunt_popup.h"
#include "services/analytics/menu_events.h"
#include "services/firebase_manager.h"
#include "ui/home/home_screen_controller.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

// Below the play button's height.
constexpr float kBannerOvershoot = 144;
// Smaller than the overshoot, so the banner drops 144 below the button and then springs back up by
// 44.
constexpr float kBannerRest = 100;
// The star hangs this much lower than the banner.
constexpr float kStarDrop = 10;

Node& PlayButton() {
  return HomeScreenController::Instance()->GetPlayButton();
}

// The star comes out from behind the play button and hangs in front of it, and goes back behind it. Each
// puts it next to the button, however often it runs and wherever the star was.
void PutJustInFrontOfPlayButton(Node& star) {
  // Moving the star first takes it out of the list, which shifts the siblings after it down by
  // one. With the star at 2 and the button at 5, the button falls to 4 and the star goes in at 5.
  // With the star at 7, the button stays at 5 and the star takes 6.
  const int button = PlayButton().SiblingIndex();
  star.SetSiblingIndex(star.SiblingIndex() < button ? button : button + 1);
}

void PutJustBehindPlayButton(Node& star) {
  // The same shift the other way round: a star at 2 with the button at 5 takes 4, and a star at 7
  // takes 5 and pushes the button to 6.
  const int button = PlayButton().SiblingIndex();
  star.SetSiblingIndex(star.SiblingIndex() < button ? button - 1 : button);
}

Node& AmountTag(const StarHuntStepBar& step) {
  return *step.giftAmount.GetNode().Parent();
}

// 50 becomes "50" for coins, "50m" for a doubler and "x50" for the rest. An empty kind equals
// neither of the two, so it gets the "x" form as well.
std::string AmountText(std::optional<StarHuntRewards> kind, int amount) {
  if (kind == StarHuntRewards::coin) return std::to_string(amount);
  return kind == StarHuntRewards::doubler ? fmt::format("{}m", amount) : fmt::format("x{}", amount);
}

}  // namespace

// Takes what the other bar shows at this moment, not the stored progress, so both look the same
// even while the other is sliding.
void StarHuntStepBar::CopyFrom(const StarHuntStepBar& other) const {
  bar.SetValue(other.bar.Value());
  progress.SetText(other.progress.GetText());
  giftIcon.sprite = other.giftIcon.sprite;
  giftAmount.SetText(other.giftAmount.GetText());
  AmountTag(*this).SetActive(AmountTag(other).IsActive());
}

void StarHuntOpsUI::UpdateStarHuntStatus(OpsStatus status) {
  switch (status) {
    case OpsStatus::Locked:
      view.lockedLevelText.SetText(fmt::format("LEVEL {}", StarHuntOps::UnlockLevel()));
      view.lockedHolder.SetActive(true);
      view.liveHolder.SetActive(false);
      break;
    case OpsStatus::Live:
      view.lockedHolder.SetActive(false);
      view.liveHolder.SetActive(true);
      break;
    case OpsStatus::Closed:
    case OpsStatus::Completed:
      view.lockedHolder.SetActive(false);
      break;
  }
}

void StarHuntOpsUI::UpdateCountDownText(std::string timeString) {
  view.countDownText.SetText(std::move(timeString));
}

void StarHuntOpsUI::UpdatePrimeCountDownText(std::string timeString) {
  view.primeTimeCountDownText.SetText(std::move(timeString));
}

void StarHuntOpsUI::UpdateTotalProgressText(int currentProgress, int total) {
  view.totalProgressText.SetText(fmt::format("Progress: {}/{}", currentProgress, total));
}

void StarHuntOpsUI::UpdateStarHuntProgressText(int current, int target) {
  view.step.progress.SetText(fmt::format("{}/{}", current, target));
}

// Without a duration the bar jumps to the value and the returned tween is empty, so only a call
// with a positive duration gives something to wait for.
Tween StarHuntOpsUI::UpdateStarHuntProgressBar(float value, Seconds duration) {
  if (duration > 0s) return Slide(view.step.bar, value, duration, Ease::InSine);
  view.step.bar.SetValue(value);
  return {};
}

void StarHuntOpsUI::SetStarHuntGift(std::string_view giftType, int giftAmount) {
  const auto kind = ParseEnum<StarHuntRewards>(giftType);
  AmountTag(view.step).SetActive(true);
  view.step.giftAmount.SetText(AmountText(kind, giftAmount));
  // The enum's value is the index, so the icons must keep the enum's order. A kind that can't be
  // parsed leaves the former icon in place.
  if (kind) view.step.giftIcon.sprite = view.giftIcons[static_cast<int>(*kind)];
}

void StarHuntOpsUI::SetStarHuntGiftBox(int amountOfEach) {
  // A box has no single amount to show, so the whole tag goes, not just its text.
  AmountTag(view.step).SetActive(false);
  view.step.giftIcon.sprite = view.giftBoxes[GiftBoxSize(amountOfEach)];
}

void StarHuntOpsUI::AnimatePrimeTime() {
  Node& banner = view.primeTimeHolder;
  Node& star = view.primeTimeStar;
  // An entry that is still under way would go on moving them.
  primeTimeEntry.Kill();
  banner.SetActive(true);
  star.SetActive(true);

  // With the button at 300, the banner goes from 300 down to 156 and settles at 200, and the star
  // goes from 290 to 146 to 190. The star changes its drawing order between the two moves, when
  // both are at their lowest.
  const float y = PlayButton().AnchoredPosition().y;
  primeTimeEntry =
      Sequence()
          .Then(MoveY(banner, y - kBannerOvershoot, 0.24s, Ease::InSine).From(y))
          .With(MoveY(star, y - kBannerOvershoot - kStarDrop, 0.1s, Ease::InSine).From(y - kStarDrop))
          .Call([&star] { PutJustInFrontOfPlayButton(star); })
          .Then(MoveY(banner, y - kBannerRest, 0.24s, Ease::OutSine))
          .With(MoveY(star, y - kBannerRest - kStarDrop, 0.1s, Ease::OutSine));
}

void StarHuntOpsUI::ReverseAnimatePrimeTime() {
  // Killed first, because its callback would put the star in front of the button again and its
  // moves would undo the positions set below.
  primeTimeEntry.Kill();
  PutJustBehindPlayButton(view.primeTimeStar);
  const float y = PlayButton().AnchoredPosition().y;
  view.primeTimeHolder.SetAnchoredY(y);
  view.primeTimeStar.SetAnchoredY(y);
  DisablePrimeTime();
}

void StarHuntOpsUI::DisablePrimeTime() {
  view.primeTimeHolder.SetActive(false);
  view.primeTimeStar.SetActive(false);
}

void StarHuntOpsUI::OnGoButtonClicked() {
  VibrationManager::Instance()->Light();
  FirebaseManager::SendEvent(StarHuntInfoClickedAnalyticsEvent{});
  // The popup copies its current step from this card when it opens, so the card must be up to date
  // by then.
  ReferenceHolder::UIManager->GetPopup<StarHuntPopup>()->Open();
}

}  // namespace tandrel

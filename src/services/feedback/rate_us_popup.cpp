/*
 * Runs the star prompt from the level check to the store page or the feedback form. A tap on a
 * star records the choice, and submitting closes the prompt before the star count decides where
 * the player goes. Closing stores the count, which the feedback report reads later.
 */
#include "services/feedback/rate_us_popup.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "foundation/reference_holder.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/analytics/menu_events.h"
#include "services/feedback/feedback_report.h"
#include "services/feedback/message_popups.h"
#include "services/firebase_manager.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

constexpr StoredInt kHasRated{"HasRated"};
constexpr const char* kStorePage = "market://details?id=com.tandrel";

Task<> SwitchToFeedbackForm() {
  co_await Delay(300ms);
  co_await ReferenceHolder::UIManager->ShowBandPopup<RateUsMessagePopup>();
}

}  // namespace

bool RateUsPopup::CheckAndShowRateUs(int currentLevel) {
  // Only an exact match counts. With levels {5, 12, 30}, level 12 is at index 1 and gives a
  // viewCount of 2, while 13 shows nothing.
  const auto match = std::ranges::find(rateUsLevels, currentLevel);
  if (kHasRated.Get() == 1 || match == rateUsLevels.end()) return false;
  StartRoutine(ShowPopup());
  viewCount = static_cast<int>(match - rateUsLevels.begin()) + 1;
  return true;
}

Task<> RateUsPopup::ShowPopup() {
  co_await BasePopup::ShowPopup();
  ReferenceHolder::UIManager->SetActiveBannerHidePanel(false, true);
}

void RateUsPopup::ChooseStars(StarCount count) {
  SetStars(count);
  kHasRated.Set(1);
  // The cast carries the number over, so RateUsAction has to give one to five stars the same
  // values as StarCount.
  eventAction = static_cast<RateUsAction>(count);
}

void RateUsPopup::SetStars(StarCount count) {
  starCount = count;
  for (int i = 0; i < kStars; ++i) {
    view.stars[i]->sprite = Sprite::Art(i < static_cast<int>(count) ? view.star : view.defaultStar);
  }
}

bool RateUsPopup::WillSendFeedback() const {
  // Zero stars would pass this test too, so the caller has to turn them away first.
  return static_cast<int>(starCount) <= kHighestPoorRating;
}

void RateUsPopup::DecideSendFeedbackOrShowNativeRateUs() {
  if (starCount == StarCount::zero) {
    view.hint.Insist("Submit Your Feedback");
    return;
  }
  CloseRateUsPopUp();
  if (WillSendFeedback()) {
    Spawn(SwitchToFeedbackForm());
  } else {
    Platform::Current().device->OpenUrl(kStorePage);
    Log::Info("showing native rate us");
  }
}

void RateUsPopup::CloseRateUsPopUp() {
  StartRoutine(HidePopup());
  kRateUsStar.Set(static_cast<int>(starCount));
  FirebaseManager::SendEvent(RateUsAnalyticsEvent{eventAction, viewCount});
  // Were the stars cleared at once, DecideSendFeedbackOrShowNativeRateUs would read zero after
  // this call and open the feedback form even for five stars.
  DelayedCall(*this, 0.8s, [this] { ZeroStar(); });
}

}  // namespace tandrel

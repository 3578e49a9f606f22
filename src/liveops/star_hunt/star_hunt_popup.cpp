/*
 * Shows the event's page and brings it up to date at each opening. Open fills the page through
 * UpdateUI and then starts the fade-in: the current step is copied from the home card, while the
 * rail and the rows follow the stored count of claimed steps. The countdown is separate, driven by
 * a time listener that is registered while the page is enabled.
 */
#include "liveops/star_hunt/star_hunt_popup.h"

#include "engine/core/enum_name.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "foundation/time_manager.h"
#include "liveops/live_ops_manager.h"
#include "liveops/star_hunt/star_hunt_info_popup.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

// The rail's fill, in rows, once that many steps have been claimed.
constexpr int kFullLadder = 30;

}  // namespace

void StarHuntInfoUIElement::UpdateUIElement() const {
  // The level counts claimed steps and the rows are numbered from 1, so at level 3 the rows 1 to 3
  // are taken and row 4 waits.
  const bool isTaken = StarHuntOps::GiftLevel.Get() >= myID;
  onRewardTaken.SetActive(isTaken);
  onRewardWaiting.SetActive(!isTaken);
}

void StarHuntPopup::OnEnable() {
  TimeManager::Instance()->RegisterListener({*this, &StarHuntPopup::UpdateTimer});
}

void StarHuntPopup::OnDisable() {
  // Uses Find because the time manager may already be gone when the page is disabled. The pair of
  // object and method must match the one given in OnEnable.
  if (const auto time = TimeManager::Find()) time->RemoveListener({*this, &StarHuntPopup::UpdateTimer});
}

void StarHuntPopup::Open() {
  UpdateUI();
  StartRoutine(ShowCenterPopup());
}

Task<> StarHuntPopup::ShowCenterPopup() {
  // What is left of a hide would fade it out again.
  KillTweens(popup);
  KillTweens(canvasGroup);
  canvasGroup.SetTakesTouches(true);
  PopIn();
  co_await NextFrame();

  view.scrollRect.SetNormalizedPosition(0);
  co_await Fade(canvasGroup, 1, 0.3s);
  // Waits for the fade, so the how-to opens over a page that is fully visible. It sets the flag
  // itself as it opens.
  if (!PersistenceManager::StarHuntInfoPopupSeen.Get()) OnInfoButtonClicked();
}

Task<> StarHuntPopup::HideCenterPopup() {
  canvasGroup.SetTakesTouches(false);
  ShrinkAway();
  // Doesn't wait for the shrinking, so the task ends while that may still run. This is why showing
  // the page kills the tweens first.
  co_return;
}

void StarHuntPopup::OnInfoButtonClicked() {
  StartRoutine(ReferenceHolder::UIManager->ShowPopup<StarHuntInfoPopup>());
}

void StarHuntPopup::UpdateTimer(int /*seconds*/) {
  view.countDownText.SetText(LiveOpsManager::Instance()->starHuntOps.CountDownText(false));
}

void StarHuntPopup::UpdateUI() {
  // The rows are built at the first opening and only updated after that.
  if (elementList.empty()) BuildLadder();
  view.step.CopyFrom(StarHuntOpsUI::Instance()->StepBar());
  UpdateSlider();
  for (const StarHuntInfoUIElement& element : elementList) element.UpdateUIElement();
}

// Halfway from the last claimed row to the next, and no further than the thirtieth.
void StarHuntPopup::UpdateSlider() {
  // The slider counts rows from 0. With 3 steps claimed, the third row lies at 2 and the fourth at
  // 3, so the fill ends at 2.5.
  const int giftLevel = StarHuntOps::GiftLevel.Get();
  view.slider.SetValue(giftLevel >= kFullLadder ? static_cast<float>(kFullLadder)
                                                : static_cast<float>(giftLevel) - 0.5f);
}

void StarHuntPopup::BuildLadder() {
  for (const StarHuntGift& step : StarHuntOps::Ladder()) {
    // The reference holds only for this pass, since the next emplace_back may move the rows.
    StarHuntInfoUIElement& element = elementList.emplace_back(view.elementPrefab(view.scrollRect.Content()));
    element.myID = step.rewardId;
    // Each row goes in front of the earlier ones, so steps 1, 2, 3 end up as siblings 3, 2, 1.
    element.node.SetAsFirstSibling();
    element.id.SetText(std::to_string(step.rewardId));
    AddGift(element.rewardHolder, step);
  }
  view.slider.SetRange(0, static_cast<float>(StarHuntOps::TotalCount() - 1));
  // Must follow the loop, as each new row makes itself the first sibling. Being first, the rail is
  // drawn behind the rows.
  view.slider.GetNode().SetAsFirstSibling();
}

// A step with several kinds shows a box sized by its amount, without a number. A single kind that
// can't be parsed leaves the holder empty.
void StarHuntPopup::AddGift(Node& holder, const StarHuntGift& step) const {
  if (SplitGifts(step).size() > 1) {
    view.giftBoxHolder(holder).icon.sprite = view.giftBoxes[GiftBoxSize(step.amount)];
  } else if (const auto kind = ParseEnum<StarHuntRewards>(step.gift)) {
    Text& amount = view.giftHolders[static_cast<int>(*kind)](holder).amount;
    amount.SetText(std::to_string(step.amount) + (kind == StarHuntRewards::doubler ? "m" : ""));
  }
}

}  // namespace tandrel

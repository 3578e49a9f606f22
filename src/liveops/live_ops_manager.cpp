#include "liveops/live_ops_manager.h"

#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "foundation/event_system_controller.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "foundation/time_manager.h"
#include "liveops/star_hunt/star_flight.h"
#include "liveops/star_hunt/star_hunt_ops_ui.h"
#include "liveops/star_hunt/star_hunt_popup.h"
#include "liveops/star_hunt/star_spending.h"
#include "ui/home/home_screen_controller.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

// Where each tile colour finds its star among the sprites, in the order of `ColorTypes`.
constexpr std::array<std::size_t, 11> kStarSpriteIndex{
    4,   // Orange
    3,   // Green
    5,   // Pink
    0,   // Blue
    6,   // Purple
    8,   // SkyBlue
    10,  // Yellow
    2,   // Brown
    7,   // Red
    1,   // Selection
    9,   // Default
};

}  // namespace

bool LiveOpsManager::IsMainSceneOpen() {
  return static_cast<bool>(HomeScreenController::Find());
}

void LiveOpsManager::OnEnable() {
  TimeManager::Instance()->RegisterListener({*this, &LiveOpsManager::UpdateTimer});
}

void LiveOpsManager::OnDisable() {
  if (const auto time = TimeManager::Find()) time->RemoveListener({*this, &LiveOpsManager::UpdateTimer});
}

void LiveOpsManager::InitStarHunt() {
  // It may have run out while another scene was open.
  ObserverPrimeTime();
  starHuntOps.LoadLiveOps();
  StarHuntOpsUI::Instance()->UpdateStarHuntStatus(starHuntOps.OpStatus());
  if (!starHuntOps.IsLive() && StarHuntOps::CurrentStarCount.Get() <= 0) return;

  PrepareGiftUI();
  if (starHuntOps.IsInPrimeTime()) starHuntOps.ResumePrimeTime();
  if (!PersistenceManager::StarHuntInfoPopupSeen.Get())
    ReferenceHolder::UIManager->GetPopup<StarHuntPopup>()->Open();
}

Sprite LiveOpsManager::GetSprite(ColorTypes c) const {
  const auto index = static_cast<std::size_t>(c);
  return index < kStarSpriteIndex.size() ? starSprites.at(kStarSpriteIndex[index]) : Sprite{};
}

Task<> LiveOpsManager::SpendStarAnim() {
  const InputBlock block;
  isSpendStarAnimPlaying = true;
  const ScopeExit finish([manager = Ref(*this)] {
    if (manager) manager->isSpendStarAnimPlaying = false;
  });
  co_await Delay(0.3s);
  co_await StarFlight::Instance()->PlayStarEarnedAnimation(StarHuntOps::CurrentStarCount.Get());
  co_await ProgressSpendStar(starHuntOps);
}

void LiveOpsManager::ObserverPrimeTime() {
  if (!starHuntOps.IsPrime() || starHuntOps.IsInPrimeTime()) return;
  Log::Info("prime time ended");
  starHuntOps.EndPrimeTime();
}

// The event's countdown, then prime time's. Prime time ends during a level too, but the event itself never
// does.
void LiveOpsManager::UpdateTimer(int /*seconds*/) {
  if (!IsMainSceneOpen() || !starHuntOps.IsLive()) return;
  const bool isInLevel = ReferenceHolder::UIManager->IsGameScene();
  if (!isInLevel) {
    if (starHuntOps.IsEventTimeOut()) starHuntOps.OnEventTimeOut();
    StarHuntOpsUI::Instance()->UpdateCountDownText(starHuntOps.CountDownText(true));
  }

  if (!starHuntOps.IsLive() || !starHuntOps.IsPrime()) return;
  ObserverPrimeTime();
  if (!isInLevel) UpdatePrimeTimeUI(starHuntOps);
}

}  // namespace tandrel

/*
 * Lays the daily, main and leaderboard tabs in a row and moves the whole row sideways to put one
 * of them on display. Each public setter updates the shared coin area and hands over to `SlideTo`,
 * which records the new active tab, swaps the button pictures and starts one combined slide.
 * Positions and pictures are both derived from `activePanel`, so it has to change before they are
 * worked out.
 */
#include "ui/home/menu_slider_controller.h"

#include <array>

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "foundation/reference_holder.h"
#include "liveops/daily_challenges/daily_challenges_controller.h"
#include "liveops/leaderboard/leaderboard_manager.h"
#include "liveops/leaderboard/leaderboard_services.h"
#include "liveops/leaderboard/nickname_rules.h"
#include "liveops/leaderboard/set_name_popup.h"
#include "services/analytics/menu_events.h"
#include "services/firebase_manager.h"
#include "ui/home/home_screen_controller.h"
#include "ui/rewards/coin_area_controller.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

constexpr std::array kPanels{ActivePanel::Daily, ActivePanel::Main, ActivePanel::Leaderboard};
// How far a side tab reaches past each edge of the screen.
constexpr float kOverhang = 120;
constexpr Seconds kSlideTime = 0.4s;
constexpr int kReportedRank = 100;

float Column(ActivePanel panel) {
  if (panel == ActivePanel::Main) return 0;
  return panel == ActivePanel::Daily ? -1 : 1;
}

}  // namespace

void MenuSliderController::Start() {
  for (const ActivePanel side : {ActivePanel::Daily, ActivePanel::Leaderboard}) {
    Node& panel = TabOf(side).panel;
    // Columns stand one canvas width plus one overhang apart. On a canvas of 1080 a centred side
    // tab is 1320 wide and waits at 1200, so its inner edge lies at 1200 - 660 = 540, right at the
    // screen's edge.
    panel.SetWidth(view.canvas.Width() + 2 * kOverhang);
    panel.SetAnchoredX(RestingX(side));
  }
  RefreshLooks();
}

void MenuSliderController::SetMainMenu() {
  if (activePanel == ActivePanel::Main) return;
  ReferenceHolder::UIManager->coinArea = HomeScreenController::Instance()->HomeCoinArea();
  SlideTo(ActivePanel::Main);
}

void MenuSliderController::SetLeaderboard() {
  if (activePanel == ActivePanel::Leaderboard) return;
  // Before the name popup needs them.
  PrepareNicknameRules();
  FirebaseManager::SendEvent(
      LeaderboardAnalyticsEvent{kReportedRank, LeaderboardManager::Instance()->GetRegion()});
  ReferenceHolder::UIManager->coinArea = nullptr;
  SlideTo(ActivePanel::Leaderboard).OnComplete([this] { CheckPopUp(); });
}

void MenuSliderController::CheckPopUp() {
  // A quick finger can start a level while the tab slides in.
  if (!view.leaderboard.panel.IsActiveInScene() || !LeaderboardNameService::GetName().empty()) return;
  StartRoutine(ReferenceHolder::UIManager->ShowBandPopup<SetNamePopup>());
  SetNamePopup::kSeenCount.Add(1);
}

void MenuSliderController::SetDailyChallenges() {
  if (activePanel == ActivePanel::Daily) return;
  FirebaseManager::SendEvent(DailyChallengesAnalyticsEvent{});
  ReferenceHolder::UIManager->coinArea = nullptr;
  SlideTo(ActivePanel::Daily);
  // Runs after `SlideTo`, so `GetActivePanel` already gives `Daily` during this call.
  DailyChallengesController::Instance()->SelectDailyChallengeDay(true);
}

Tween MenuSliderController::SlideTo(ActivePanel panel) {
  activePanel = panel;
  RefreshLooks();

  // Two slides at once would pull the same panels and the line to different places.
  slide.Kill();
  slide = Sequence().With(
      MoveWorldX(view.activeLine, TabOf(panel).button.WorldPosition().x, kSlideTime, Ease::OutCirc));
  for (const ActivePanel each : kPanels) {
    slide.With(MoveX(TabOf(each).panel, RestingX(each), kSlideTime, Ease::OutCirc));
  }
  return slide;
}

const MenuSliderController::Tab& MenuSliderController::TabOf(ActivePanel panel) const {
  if (panel == ActivePanel::Main) return view.main;
  return panel == ActivePanel::Daily ? view.daily : view.leaderboard;
}

float MenuSliderController::RestingX(ActivePanel panel) const {
  // Counts the columns between the tab and the active one. On a canvas of 1080 with the
  // leaderboard active, the daily tab rests at (-1 - 1) * 1200 = -2400, the main tab at -1200 and
  // the leaderboard at 0.
  return (Column(panel) - Column(activePanel)) * (view.canvas.Width() + kOverhang);
}

void MenuSliderController::RefreshLooks() {
  for (const ActivePanel panel : kPanels) {
    const Tab& tab = TabOf(panel);
    tab.image.sprite = panel == activePanel ? tab.active : tab.passive;
  }
}

}  // namespace tandrel

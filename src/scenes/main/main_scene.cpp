/*
 * Assembles the main scene by running one builder after another on a shared layout. What a builder
 * returns feeds later ones: the level's layout goes to the panel animations, the introductions and
 * the shop, and the home layout to the quests, the daily challenges, the star hunt, the
 * leaderboard and the shop. A call can therefore move only within those bounds, and a move also
 * changes what covers what.
 */
#include "scenes/main/main_scene.h"

#include "liveops/live_ops_manager.h"
#include "scenes/ads/ads_layout.h"
#include "scenes/common_managers.h"
#include "scenes/daily_challenges/daily_challenges_layout.h"
#include "scenes/feedback/feedback_layout.h"
#include "scenes/home/home_layout.h"
#include "scenes/leaderboard/leaderboard_layout.h"
#include "scenes/leaderboard/set_name_layout.h"
#include "scenes/level/level_layout.h"
#include "scenes/popups/level_popups.h"
#include "scenes/popups/settings_layout.h"
#include "scenes/quests/quests_layout.h"
#include "scenes/shop/shop_layout.h"
#include "scenes/star_hunt/star_hunt_layout.h"
#include "scenes/tutorial/introductions_layout.h"
#include "scenes/win/win_layout.h"
#include "ui/home/game_panel_animation_manager.h"
#include "ui/home/home_screen_controller.h"
#include "ui/level/game_play_screen.h"
#include "ui/level/top_bar_ui.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

void AddGamePanelAnimations(const MainLayout& layout, const LevelScreenLayout& level) {
  TopBarUI& topBar = level.screen.view.topBar;
  AddManager<GamePanelAnimationManager>(layout.managers, GamePanelAnimationManager::View{
                                                             .gamePanel = level.screen.GetNode(),
                                                             .top = topBar.GetNode(),
                                                             .levelText = topBar.view.levelText.GetNode(),
                                                             .settingsButton = level.settings.node,
                                                         });
}

}  // namespace

// What is built later lies above what is built earlier, and starts after it.
void BuildMainScene(Node& root, const std::string& supportRecipient) {
  const MainLayout layout = BuildMainLayout(root);
  // A manager that is already there is kept, so building the scene again doesn't put a second one
  // beside it.
  if (!LiveOpsManager::Find()) AddManager<LiveOpsManager>(layout.managers, StarTileSprites());
  BuildWinScreen(layout);
  // Above the win screen, where the banner stays up and so rests on its strip as in a level, and beneath the
  // level screen, whose buttons rise and fall across the strip.
  layout.ui.BannerBackground().SetAsLastSibling();
  const LevelScreenLayout level = BuildLevel(layout);
  AddGamePanelAnimations(layout, level);
  BuildIntroductions(layout, level);
  const HomeLayout home = BuildHome(layout);
  BuildDailyQuests(layout, home);
  // The button belongs to the level and its handler to the home screen, so they can be joined only
  // once both are built.
  level.settings.OnClick(home.controller, &HomeScreenController::OpenSettingsPopup);

  BuildLevelPopups(layout);
  // Made after the level's popups, the settings sheet lies above the quit sheet, which for that
  // reason keeps touches from what is behind it.
  BuildSettingsPopup(layout);
  BuildFeedbackPopups(layout, supportRecipient);
  BuildDailyChallenges(layout, home);
  BuildStarHunt(layout, home);
  BuildLeaderboard(layout, home.leaderboardTab);
  BuildSetNamePopup(layout);
  BuildShop(layout, home, level);
  BuildAds(layout);
}

}  // namespace tandrel

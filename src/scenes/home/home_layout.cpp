/*
 * Lays out the home panel: two side tabs, a main tab with empty slots, and the navigation bar,
 * then creates the controllers that run them. The widgets come first, because the controllers'
 * views hold references to them. The slider is made before the other two controllers, as both
 * receive it, and it also handles the clicks on the three tab buttons. The active line is shared
 * by the slider and the animation manager. The returned HomeLayout hands out the slots and the
 * buttons that other areas use.
 */
#include "scenes/home/home_layout.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "foundation/device_service.h"
#include "scenes/common_managers.h"
#include "scenes/rewards/coin_counter.h"
#include "scenes/rewards/reward_layout.h"
#include "ui/home/home_panel_animation_manager.h"
#include "ui/home/home_screen_controller.h"
#include "ui/home/menu_slider_controller.h"

namespace tandrel {
namespace {

constexpr Vec2 kTopButtonSize{116, 120};
// 540 is taken as the distance from the centre to the right edge. Taking off the margin and half
// the button's width leaves the button's right edge on the margin. kCardX follows the same rule,
// so the right card ends on the same line as the buttons above it.
constexpr float kTopButtonX = 540 - Theme::kMargin - kTopButtonSize.x / 2;
// The cards come to rest halfway between the top row and this.
constexpr float kNoAdsY = -810;
constexpr float kCardX = 540 - Theme::kMargin - HomeLayout::kCardSize.x / 2;
constexpr float kBarHeight = 150;
constexpr float kTabSpacing = 350;

// The widget is centred between the cards and the play button, and grows with the room there. On a short
// screen the home panel moves all three.
float QuestsY() {
  // Measured down from the top anchor, so half the screen height leads to the middle and the
  // constant shifts it further down. At a height of 2400 a long device gives -1216, and at 1920
  // another device gives -1235.
  return (DeviceService::IsLongDevice() ? -16 : -275) - Screen::Size().y / 2;
}

Vec2 QuestsSize() {
  // The subtracted height is what the other parts of the panel keep for themselves. A long device
  // 2400 high has 1000 left, which the cap cuts to 860, while another device 1920 high has 730 and
  // uses all of it. Keep the branches in step with QuestsY, which places the same widget.
  const float room = Screen::Size().y - (DeviceService::IsLongDevice() ? 1400 : 1190);
  return {984, std::min(room, 860.0f)};
}

Vec2 PlayButtonSize() {
  return DeviceService::IsLongDevice() ? Vec2{680, 204} : Vec2{640, 176};
}

// The slot carries a CanvasGroup because the animation manager works on the group, while
// HomeLayout passes on just its node for others to fill.
CanvasGroup& AddSlot(Node& tab, std::string name, Vec2 position, Vec2 size) {
  return tab.AddChild(std::move(name), At(Anchor::Top, position, size)).Add<CanvasGroup>();
}

struct SideTab {
  Node& panel;
  Node& content;
  Node& shadow;
};

SideTab AddSideTab(Node& menu, std::string name) {
  Node& panel = menu.AddChild(std::move(name), Fill());
  // The anchors stretch the content over the panel's height, with 0 added to it, but the width is
  // fixed to the screen's and doesn't follow the panel. The shadow is a sibling of the content, so
  // filling or clearing a tab leaves it alone.
  Node& content =
      panel.AddChild("content", {Anchor::Bottom, Anchor::Top, Anchor::Center, {0, 0}, {Screen::Size().x, 0}});
  const Theme::Gradient fade{Theme::kShadow.WithAlpha(0), Theme::kShadow.WithAlpha(0.14f)};
  Panel& shadow = AddGradient(panel, Across(Anchor::Bottom, 0, 44).WithPivot(Anchor::Bottom), fade);
  return {panel, content, shadow.GetNode()};
}

struct TabWidget {
  ButtonWidget button;
  Text& label;
  MenuSliderController::Tab tab;
};

TabWidget AddTabButton(Node& bar, Node& panel, const std::string& id, std::string caption, float x) {
  // The width is 20 less than the spacing, so the 330 wide buttons at -350, 0 and 350 keep a gap
  // of 20 between them.
  const ButtonWidget button =
      AddBareButton(bar, "tab-" + id, Centered({x, 0}, {kTabSpacing - 20, kBarHeight}));
  button.button.padding = 10;
  // The id picks the art as well as the node name: "daily" gives "tab_daily" for the active state
  // and "tab_daily_passive" for the other. A new tab needs both sprites.
  const std::string art = "tab_" + id;
  return {button,
          AddText(button.face, Across(Anchor::Center, -76, 50), std::move(caption), Theme::kMutedInk,
                  Theme::kSmallText),
          {.panel = panel,
           .button = button.node,
           .image = AddImage(button.face, Centered({0, 2}, {104, 104}), art),
           .active = Sprite::Art(art),
           .passive = Sprite::Art(art + "_passive")}};
}

}  // namespace

HomeLayout BuildHome(const MainLayout& layout) {
  Node& menu = layout.screenRoot.AddChild("HomePanel", Fill());
  const SideTab calendar = AddSideTab(menu, "CalendarTab");
  const SideTab leaderboard = AddSideTab(menu, "LeaderboardTab");
  Node& main = menu.AddChild("MainTab", Fill());

  CanvasGroup& dailyCard = AddSlot(main, "DailyChallengesCard", {-kCardX, 0}, HomeLayout::kCardSize);
  CanvasGroup& starHuntCard = AddSlot(main, "StarHuntCard", {kCardX, 0}, HomeLayout::kCardSize);
  CanvasGroup& quests = AddSlot(main, "DailyQuests", {0, QuestsY()}, QuestsSize());

  const ButtonWidget play =
      AddButton(main, "play", At(Anchor::Bottom, {0, 550}, PlayButtonSize()), Theme::kGreen);
  Text& levelName = AddLightText(play.face, Fill(50, 0, 50, 0), "", Theme::kTitleText + 12);

  const CoinCounterWidget coins = AddCoinCounter(main);
  const ButtonWidget settings =
      AddIconButton(main, "settings", At(Anchor::Top, {kTopButtonX, 0}, kTopButtonSize), kWhite, "icon_gear",
                    Theme::kMutedInk);
  const ButtonWidget noAds =
      AddButton(main, "no-ads", At(Anchor::Top, {kTopButtonX, kNoAdsY}, kTopButtonSize), kWhite);
  AddImage(noAds.face, Fill(6), "no_ads");

  Node& bar = menu.AddChild("NavigationBar", Across(Anchor::Bottom, 0, kBarHeight).WithPivot(Anchor::Bottom));
  // The negative bottom inset carries the background 300 below the bar, so the strip under the bar
  // stays white too.
  Node& barBackground = AddPanel(bar, Fill(0, 0, 0, -300), kWhite).GetNode();
  AddBlocker(barBackground);
  // Both lines start with a width of 0, so they have no extent until a controller widens them. The
  // plain line goes to the animation manager alone, the active one to the slider as well.
  Node& line = AddPanel(bar, At(Anchor::Top, {0, 0}, {0, 4}), Theme::kLilac).GetNode();
  Node& activeLine = AddPanel(bar, At(Anchor::Top, {0, 0}, {0, 12}), Theme::kBlue, kFullyRound).GetNode();
  const TabWidget dailyTab = AddTabButton(bar, calendar.panel, "daily", "Daily", -kTabSpacing);
  const TabWidget homeTab = AddTabButton(bar, main, "home", "Home", 0);
  const TabWidget leaderboardTab =
      AddTabButton(bar, leaderboard.panel, "leaderboard", "Leaderboard", kTabSpacing);

  auto& slider = AddManager<MenuSliderController>(layout.managers, MenuSliderController::View{
                                                                       .canvas = layout.canvas,
                                                                       .main = homeTab.tab,
                                                                       .leaderboard = leaderboardTab.tab,
                                                                       .daily = dailyTab.tab,
                                                                       .activeLine = activeLine,
                                                                   });
  // Before the animations, whose start may go straight into the first level.
  auto& controller = AddManager<HomeScreenController>(layout.managers, HomeScreenController::View{
                                                                           .levelName = levelName,
                                                                           .menuPanels = menu,
                                                                           .playButton = play.button,
                                                                           .menuSliderController = slider,
                                                                           .homeCoinArea = coins.counter,
                                                                       });
  AddManager<HomePanelAnimationManager>(
      layout.managers, HomePanelAnimationManager::View{
                           .canvas = layout.canvas,
                           .dailyChallengesButton = {dailyTab.button.node, dailyTab.label},
                           .homeButton = {homeTab.button.node, homeTab.label},
                           .leaderBoardButton = {leaderboardTab.button.node, leaderboardTab.label},
                           .navigationBar = bar,
                           .navigationBarLine = line,
                           .navigationBarActiveLine = activeLine,
                           .menuNavigatorBg = barBackground,
                           .bottomShadows = {calendar.shadow, leaderboard.shadow},
                           .settingsButton = settings.node,
                           .noAdsButton = noAds.node,
                           .coin = coins.node,
                           .playButton = play.node,
                           .levelName = levelName,
                           .dailyChallengesPanel = dailyCard,
                           .starHuntPanel = starHuntCard,
                           .dailyQuests = quests,
                           .menuSliderController = slider,
                       });
  // Needs the play button's node, so it can't move above the creation of that button.
  BuildRewardAnimations(layout, play.node);

  // The capture refers to the controller object itself, not to the local name, so the click still
  // works after this function has returned, for as long as the manager exists.
  play.OnClick(controller, [&controller] { controller.HomePanelToGamePlay(); });
  settings.OnClick(controller, &HomeScreenController::OpenSettingsPopup);
  dailyTab.button.OnClick(slider, &MenuSliderController::SetDailyChallenges);
  homeTab.button.OnClick(slider, &MenuSliderController::SetMainMenu);
  leaderboardTab.button.OnClick(slider, &MenuSliderController::SetLeaderboard);

  // The coin counter doubles as the shop button, which is why the same widget gives its counter to
  // the home controller and leaves here as the shop. Neither it nor the no-ads button has a click
  // bound in this function.
  return {.dailyChallengesCard = dailyCard.GetNode(),
          .starHuntCard = starHuntCard.GetNode(),
          .dailyQuests = quests.GetNode(),
          .calendarTab = calendar.content,
          .leaderboardTab = leaderboard.content,
          .playButton = play.node,
          .shop = coins,
          .noAds = noAds,
          .controller = controller};
}

}  // namespace tandrel

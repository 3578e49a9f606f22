#pragma once

#include "scenes/main/main_layout.h"
#include "scenes/widgets.h"

namespace tandrel {

class HomeScreenController;

// The places of the home panel that other areas fill. They are empty, placed and sized, and the home panel
// shows, hides and moves them, so a manager must not sit on them.
struct HomeLayout {
  static constexpr Vec2 kCardSize{468, 450};
  // What the navigation bar covers of each tab, above the safe area's bottom edge.
  static constexpr float kNavigationBarHeight = 200;

  Node& dailyChallengesCard;
  Node& starHuntCard;
  Node& dailyQuests;
  // Each is as large as the screen. A backdrop may reach 120 past both sides.
  Node& calendarTab;
  Node& leaderboardTab;

  // It hangs on the bottom anchor, with room beneath it for a banner.
  Node& playButton;
  ButtonWidget shop;
  ButtonWidget noAds;
  HomeScreenController& controller;
};

// The home panel with its tabs, and the controllers that move between it and the other panels.
HomeLayout BuildHome(const MainLayout& layout);

}  // namespace tandrel

#pragma once

// Analytics reports these by the names of their members.
namespace tandrel {

enum class InterstitialTrigger { level_quit, level_fail, level_win, daily_level_start };
enum class RewardedTrigger { heart, coin_requested, time, starHunt };
enum class AppOpenTrigger { app_open };
enum class OpenShopButtonTrigger {
  main_menu_button,
  booster_hint_button,
  booster_shuffle_button,
  more_lives_button,
  more_time_button,
};

}  // namespace tandrel

#pragma once

#include <array>
#include <string>

#include "engine/core/date_time.h"
#include "ui/base_screen.h"

namespace tandrel {

class BoosterButtonUI;
class CategoryInfoUI;
class InventoryUI;
class TileEffects;
class TopBarUI;

// The heads-up display of a running level. It comes and goes with its node, not by fading, and it runs the
// countdown of a daily level.
class GamePlayScreen : public BaseScreen {
 public:
  struct View {
    CanvasGroup& canvasGroup;
    TopBarUI& topBar;
    CategoryInfoUI& infoUI;
    TileEffects& effects;
    BoosterButtonUI& boosterShuffleButton;
    InventoryUI& inventory;
    BoosterButtonUI& boosterHintButton;
  };

  explicit GamePlayScreen(View view);
  // Also while the screen's node is inactive.
  static Ref<GamePlayScreen> Instance() { return instance; }

  // The entries start the level and hold the input gate. The screen must be active by the frame's end.
  // `fromWin` leaves the banner as it is.
  Task<> SetScreen(bool fromWin);
  Task<> SetScreenForDailyChallenges(DateTime date, bool fromWin);
  // Ends after a frame, while the animations run on for most of a second.
  Task<> ClearScreen(bool withBanner);
  // Puts the bottom buttons and the banner's strip where they rest.
  void RefreshPositions();
  // The pixels between the bottom buttons and the open category pill.
  Rect BoardArea() const;

  void SetLevelText(std::string text);
  void SetInteractableBoosterButtons(bool active);
  bool IsBoostersInteractable() const { return isBoostersInteractable; }
  void SetTopButtonsStatus(bool active);
  void ReverseAnimateNoAdsButton();
  // A short floating text above one of the bottom buttons.
  static void ShowNotice(const Node& button, std::string text);

  // Restarts the countdown at that many seconds.
  void SetDailyChallengesTimer(int duration);
  // Counts only during play. A negative amount adds time, and only a step of one second ends the level.
  void SetDailyChallengesRemainingTime(int secondsToDecrease);
  int DailyRemainingTime() const { return dailyRemainingTime; }

  const View view;

 private:
  // `RunOut` lasts from the last tick until the level has been ended for it.
  enum class Countdown { Stopped, Running, RunOut };

  void Update() override { EndLevelIfTimeIsOver(); }

  void SetInitialPositions(bool isDaily, bool fromWin);
  Task<> Enter(bool fromWin);
  Task<> CheckBanner();
  Task<> ReverseAnimateBottom(bool withBanner);
  std::array<Node*, 3> BottomButtons() const;
  void StopCountdown() { countdown = Countdown::Stopped; }
  void EndLevelIfTimeIsOver();

  static inline Ref<GamePlayScreen> instance;
  bool isBoostersInteractable = false;
  Countdown countdown = Countdown::Stopped;
  int dailyRemainingTime = 0;
};

// That of the running scene. Throws `EmptyReference` in a scene without one.
GamePlayScreen& Hud();

}  // namespace tandrel

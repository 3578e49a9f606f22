#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "foundation/singleton.h"

namespace tandrel {

class Button;
class CoinAreaController;
class MenuSliderController;
class Text;
enum class BackToHomeTrigger;

// Moves the player between the three panels of the main scene: home, the level and the win screen. Each move
// belongs to this controller and starts at once; await its handle to wait for its end.
class HomeScreenController : public Singleton<HomeScreenController> {
 public:
  struct View {
    // The caption of the play button.
    Text& levelName;
    Node& menuPanels;
    Button& playButton;
    MenuSliderController& menuSliderController;
    CoinAreaController& homeCoinArea;
  };

  explicit HomeScreenController(View view) : view(view) {}

  // Brings the home panel's state up to date.
  void Init();
  void SetLevelName();

  TaskHandle HomePanelToGamePlay() { return Spawn(EnterLevel()); }
  // From the main tab this plays today, or opens the calendar when today is won; from the calendar it plays
  // the selected day.
  TaskHandle HomePanelToDailyChallengesGamePlay();
  TaskHandle GamePanelToSuccessPanel() { return Spawn(ShowWinScreen()); }
  TaskHandle GamePanelToDailyChallengeScreen() { return Spawn(LeaveWonDailyLevel()); }
  // `checkAd` tells whether an interstitial may come first.
  TaskHandle GamePanelToHome(BackToHomeTrigger trigger, bool checkAd) {
    return Spawn(LeaveLevel(trigger, checkAd));
  }
  TaskHandle SuccessPanelToHome() { return Spawn(LeaveWinScreen()); }
  TaskHandle SuccessPanelToGame() { return Spawn(EnterNextLevel()); }

  // Binds a button to `HomePanelToDailyChallengesGamePlay` and switches it together with the play button.
  void AddDailyPlayButton(Button& button);
  void SetStateForPlayButtons(bool isActive);
  void OpenSettingsPopup();

  Node& GetPlayButton() const;
  CoinAreaController& HomeCoinArea() const { return view.homeCoinArea; }

 private:
  void Start() override;

  Task<> EnterLevel();
  Task<> EnterNextLevel();
  Task<> EnterSelectedDailyLevel();
  Task<> EnterTodaysDailyLevel();
  Task<> OpenCalendar();
  void ShowDailyLevel();
  Task<> ShowWinScreen();
  Task<> LeaveWonDailyLevel();
  Task<> LeaveLevel(BackToHomeTrigger trigger, bool checkAd);
  Task<> LeaveWinScreen();
  void ShowHomeInPlaceOf(Node& panel);

  View view;
  std::vector<Ref<Button>> dailyPlayButtons;
};

}  // namespace tandrel

#pragma once

#include <functional>

#include "foundation/settings_manager.h"
#include "ui/base_popup.h"

namespace tandrel {

class Graphic;

// The settings sheet, at home and inside a level.
class SettingsPopup : public BasePopup {
 public:
  // A knob's x when its switch is on; off is 0.
  static constexpr float kKnobTravel = 75;

  struct Switch {
    Node& knob;
    // Covers the track while the switch is off.
    Graphic& passiveImage;
  };
  struct View {
    Switch sound;
    Switch vibration;
    Switch notifications;
    // At home.
    Node& supportButtonWide;
    // Inside a level.
    Node& supportButton;
    Node& homeButton;
    // The panel's height with its header, at home and inside a level. The second depends on the banner's
    // strip, which a purchase can take away during the level, so it is asked for at each showing.
    float homeHeight;
    std::function<float()> levelHeight;
  };

  SettingsPopup(BasePopup::View base, View view) : BasePopup(base), view(std::move(view)) {}

  // Every sound and every haptic asks these. They read only the stored switches, so they answer the same in
  // every scene, whether the sheet is there or not.
  static bool IsSoundActive() { return SettingsManager::IsSoundActive(); }
  static bool IsVibrationActive() { return SettingsManager::IsVibrationActive(); }

  Task<> ShowPopup() override;
  Task<> HidePopup() override;

  // A switch ignores taps while it slides.
  void SoundToggle();
  void VibrationToggle();
  void NotificationToggle();

  void Suppport() { StartRoutine(SwitchToSupport()); }
  void ShowGamePlayTutorial() { StartRoutine(SwitchToTutorial()); }
  void Quit() { StartRoutine(SwitchToQuit()); }

 private:
  Task<> HideWithoutResuming();
  Task<> SwitchToSupport();
  Task<> SwitchToTutorial();
  Task<> SwitchToQuit();

  View view;
  bool isShowing = false;
};

}  // namespace tandrel

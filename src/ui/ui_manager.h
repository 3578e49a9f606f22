#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/object_pool.h"
#include "ui/base_popup.h"
#include "ui/base_screen.h"

namespace tandrel {

class CoinAreaController;
class Toast;

// Finds the scene's screens and popups by type, and owns what they share. It keeps no stack of popups:
// each call acts on the first match, and does nothing when there is none.
class UIManager : public Component {
 public:
  struct View {
    Node& canvasRect;
    // Above every popup.
    Node& priorityCanvasRect;
    // The strip behind the banner ad. It hangs from its anchored y.
    Node& bannerBackground;
    // The dimming overlay under the popups.
    CanvasGroup& bannerHidePanel;
    Node& screenRoot;
    Node& popupRoot;
    Prefab<Toast> floatingText;
    Prefab<Toast> coinFloatingText;
    Prefab<CoinAreaController> coinAreaPrefab;
    // The temporary counter comes to rest a little to the right of it.
    Node& coinTargetArea;
  };

  explicit UIManager(View view);

  template <typename T>
  T* GetScreen() const {
    return FirstKindOf<T>(screens);
  }
  template <typename T>
  T* GetPopup() const {
    return FirstKindOf<T>(popups);
  }
  // Whether a level is on screen.
  bool IsGameScene() const;
  // A popup is open while it takes touches.
  int CountOpenPopups() const;
  bool IsPopupOpen() const { return CountOpenPopups() > 0; }

  template <typename T>
  Task<> Show() {
    return Run(FirstExactly<T>(screens), &BaseScreen::ShowScreen);
  }
  template <typename T>
  Task<> Hide() {
    return Run(GetScreen<T>(), &BaseScreen::HideScreen);
  }
  // Hides the screens that are showing, one after the other.
  Task<> HideAll();

  template <typename T>
  Task<> ShowPopup() {
    return Run(FirstExactly<T>(popups), &BasePopup::ShowPopup);
  }
  template <typename T>
  Task<> ShowCenterPopup() {
    return Run(FirstExactly<T>(popups), &BasePopup::ShowCenterPopup);
  }
  template <typename T>
  Task<> ShowBandPopup() {
    return Run(FirstExactly<T>(popups), &BasePopup::ShowBandPopup);
  }
  template <typename T>
  Task<> HideBandPopup() {
    return Run(FirstExactly<T>(popups), &BasePopup::HideBandPopup);
  }
  template <typename T>
  Task<> HidePopup() {
    return Run(GetPopup<T>(), &BasePopup::HidePopup);
  }
  template <typename T>
  Task<> HideCenterPopup() {
    return Run(GetPopup<T>(), &BasePopup::HideCenterPopup);
  }

  // The shop shows itself once it is active.
  void OpenShopPopup();

  // Makes the overlay block touches or not, and with `setAlpha` also opaque or clear.
  void SetActiveBannerHidePanel(bool active, bool setAlpha);

  // Positions are from the middle of the screen.
  void SpawnFloatingText(Vec2 position, std::string text, float fontSize);
  void SpawnCoinFloatingText(Vec2 position, int addedCoin);

  // For a reward where no counter is on screen: drops a temporary one in and makes it the `coinArea`.
  CoinAreaController& CreateCoinArea();
  // Takes the temporary counter away, if there is one.
  Task<> HideCoinArea();

  Node& CanvasRect() const { return view.canvasRect; }
  Node& PriorityCanvasRect() const { return view.priorityCanvasRect; }
  Node& BannerBackground() const { return view.bannerBackground; }
  CanvasGroup& BannerHidePanel() const { return view.bannerHidePanel; }

  // The counter that coin rewards fly to. Whoever is on screen sets it, and clears it on leaving.
  Ref<CoinAreaController> coinArea;

 private:
  void Awake() override;

  template <typename T, typename Base>
  static T* FirstKindOf(const std::vector<Base*>& list) {
    for (Base* entry : list) {
      if (auto* match = dynamic_cast<T*>(entry)) return match;
    }
    return nullptr;
  }
  template <typename T, typename Base>
  static Base* FirstExactly(const std::vector<Base*>& list) {
    for (Base* entry : list) {
      if (typeid(*entry) == typeid(T)) return entry;
    }
    return nullptr;
  }
  static Task<> Run(BaseScreen* screen, Task<> (BaseScreen::*operation)());
  static Task<> Run(BasePopup* popup, Task<> (BasePopup::*operation)());

  View view;
  std::vector<BaseScreen*> screens;
  std::vector<BasePopup*> popups;
  Ref<CoinAreaController> movingCoinArea;
};

// That of the running scene. Throws `EmptyReference` in a scene without one.
UIManager& Ui();

}  // namespace tandrel

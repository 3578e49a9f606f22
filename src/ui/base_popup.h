#pragma once

#include "engine/ui/canvas.h"

namespace tandrel {

// A permanent object of the scene that is hidden by its canvas group. It can be presented in three ways: as
// a sheet from the bottom edge, in the centre, or as a band that drops from the top. Showing stops the level;
// hiding does not resume it, which is left to whoever closes the popup.
class BasePopup : public Component {
 public:
  struct View {
    // The panel that moves.
    Node& popup;
    // The popup's own backdrop.
    Node& background;
    CanvasGroup& canvasGroup;
  };

  explicit BasePopup(View view)
      : popup(view.popup), background(view.background), canvasGroup(view.canvasGroup) {}

  // Each show ends when the popup is opaque, while its panel may still move.
  virtual Task<> ShowPopup();
  virtual Task<> ShowCenterPopup();
  virtual Task<> ShowBandPopup();
  // Ends when the sheet is gone.
  virtual Task<> HidePopup();
  // These two end at once and leave their animation running.
  virtual Task<> HideBandPopup();
  virtual Task<> HideCenterPopup();
  // Starts `HidePopup`.
  virtual void OnClickCloseButton();

  bool IsVisible() const { return canvasGroup.Alpha() > 0; }
  CanvasGroup& GetCanvasGroup() const { return canvasGroup; }

 protected:
  void Start() override;

  // Steps of the presentations, for popups that vary them.
  virtual void StopLevel();
  void BlockTouches();
  void ReleaseTouches();
  // For a sheet whose height is known only when it comes up.
  void SetSheetHeight(float height);
  // The panel's part of the centre presentation.
  Tween PopIn();
  // The whole centre hide; add further fades with `With`.
  Tween PopOut();
  // The same without the overlay's fade.
  Tween ShrinkAway();
  // The panel's parts of the band presentation and of its hide.
  void DropIn();
  Tween DropOut();

  Node& popup;
  Node& background;
  CanvasGroup& canvasGroup;
  // A sheet's resting y, or a band's height.
  float popupHeight = 0;

 private:
  Task<> FadeInOverOverlay();
};

}  // namespace tandrel

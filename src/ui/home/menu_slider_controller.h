#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace tandrel {

class Image;

enum class ActivePanel { Main, Leaderboard, Daily };

// Slides between the three tabs of the home panel, which stand side by side.
class MenuSliderController : public Component {
 public:
  struct Tab {
    Node& panel;
    Node& button;
    // The button's picture, which tells whether the tab is on display.
    Image& image;
    Sprite active;
    Sprite passive;
  };
  struct View {
    Node& canvas;
    Tab main;
    Tab leaderboard;
    Tab daily;
    // Marks the active tab's button.
    Node& activeLine;
  };

  explicit MenuSliderController(View view) : view(std::move(view)) {}

  // Each does nothing when its tab is on display already.
  void SetMainMenu();
  void SetLeaderboard();
  void SetDailyChallenges();

  ActivePanel GetActivePanel() const { return activePanel; }

 private:
  void Start() override;

  // Asks for a nickname, unless the player has one.
  void CheckPopUp();
  // Gives the slide, which completes when the tab has arrived.
  Tween SlideTo(ActivePanel panel);
  const Tab& TabOf(ActivePanel panel) const;
  float RestingX(ActivePanel panel) const;
  void RefreshLooks();

  View view;
  ActivePanel activePanel = ActivePanel::Main;
  Tween slide;
};

}  // namespace tandrel

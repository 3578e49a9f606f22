#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace tandrel {

// The props of an introduction: a backdrop that dims the level, a text bubble, an arrow and a hand.
class FTUEOverlay : public Component {
 public:
  struct View {
    // Keeps touches from every button that is not lifted.
    Node& blocker;
    CanvasGroup& tutorialBG;
    Node& bubble;
    Text& bubbleText;
    // Points down at its pivot. Its child is the picture.
    Node& ftueArrow;
    // Touches its pivot.
    Node& tutorialHandUI;
    // The sorting order of what stands above the backdrop.
    int liftedOrder;
  };
  enum class Side { Above, Below };

  explicit FTUEOverlay(View view) : view(view) {}

  // Blocks the level's buttons, and lifts the nodes above the backdrop.
  void Open(std::initializer_list<Node*> subjects);
  // Clears the props away, and then lets the lifted nodes back down.
  void Close();
  bool IsOpen() const { return view.blocker.IsActive(); }

  void SetTutorialBGStatus(bool isShown);
  // The bubble's `pivot` comes to rest `targetY` above that of `origin`, a node in the screen's middle.
  void ShowBubble(std::string text, Node& origin, float targetY, Vec2 pivot = Anchor::Center);
  // From that side of the target. The arrow follows it.
  void PointAt(Node& target, Side side);
  void ShowHand(Vec2 position);
  // Hides the backdrop, the bubble, the arrow and the hand.
  void Clear();

  // Any key counts as a tap too.
  Task<> WaitForTap();
  bool IsWaitingForTap() const { return isWaitingForTap; }

 private:
  View view;
  std::vector<Ref<Node>> lifted;
  Tween lowering;
  bool isWaitingForTap = false;
};

}  // namespace tandrel

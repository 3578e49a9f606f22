#pragma once

#include <optional>

#include "engine/ui/touch_target.h"

namespace tandrel {

// Scrolls `content` up and down inside its own node, by dragging (with inertia and a soft stop) and by the
// wheel. The content is a child that hangs from the top edge, pivot at its top; add a `Mask` to cut it.
class ScrollView : public TouchTarget {
 public:
  explicit ScrollView(Node& content) : content(content) {}

  Node& Content() const { return content; }
  // 1 shows the top of the content and 0 its bottom. It lays the content out and stops any movement.
  void SetNormalizedPosition(float position);

 private:
  friend class UiDispatcher;

  // Stops the content under the finger. Tells whether it was moving too fast for the touch to mean a tap.
  bool Grab();
  // Every frame of a drag, with the finger's movement in pixels.
  void Drag(Vec2 movement);
  void LetGo() { isHeld = false; }
  void TurnWheel(float notches);

  void OnDisable() override;
  void Update() override;
  void FollowWheel(float frameTime);
  void Coast(float frameTime);
  void SpringBack(float frameTime);
  void StopAt(float offset);

  // How far the content has moved up, and how far it can.
  float Offset() const { return content.AnchoredPosition().y; }
  float MaxOffset() const;
  float Clamped(float offset) const;

  Node& content;
  bool isHeld = false;
  float velocity = 0;
  std::optional<float> wheelGoal;
};

}  // namespace tandrel

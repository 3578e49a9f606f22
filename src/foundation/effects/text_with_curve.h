#pragma once

#include "engine/scene/node.h"

namespace tandrel {

class Text;

// Bends the `Text` on its node by moving each character as a whole.
class TextWithCurve : public Component {
 public:
  // Applies the curve now.
  void ForceUpdate();
  // Lets it apply the curve again after any frame in which the text or the curve has changed.
  void EnableUpdate(bool enable) { isUpdateEnabled = enable; }

 private:
  // Since the last time this was asked.
  virtual bool ParametersHaveChanged() = 0;
  // What happens to one character, about the middle of its baseline.
  virtual Transform ComputeTransformationMatrix(Vec2 charMidBaselinePos, const Rect& meshBounds,
                                                int charIdx) const = 0;

  void OnEnable() override { ForceUpdate(); }
  void Start() override { ForceUpdate(); }
  void LateUpdate() override;
  void UpdateCharacters(Text& text) const;

  bool isUpdateEnabled = false;
};

}  // namespace tandrel

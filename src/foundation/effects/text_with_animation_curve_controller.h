#pragma once

#include <vector>

#include "foundation/effects/text_with_animation_curve.h"

namespace tandrel {

// Makes a group of curved titles pop in, one character a frame.
class TextWithAnimationCurveController : public Component {
 public:
  using Title = Ref<TextWithAnimationCurve>;

  explicit TextWithAnimationCurveController(std::vector<Title> texts) : texts(std::move(texts)) {}

  // Runs at the start. Call it again after changing a title's text.
  void Initialize();
  void AnimateTexts();

 private:
  void Start() override { Initialize(); }
  Task<> AnimateText(Title title);

  std::vector<Title> texts;
};

}  // namespace tandrel

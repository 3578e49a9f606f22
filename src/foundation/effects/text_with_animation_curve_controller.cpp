#include "foundation/effects/text_with_animation_curve_controller.h"

#include <algorithm>

namespace tandrel {
namespace {

struct PopPhase {
  float from;
  float to;
  Seconds duration;
};
constexpr PopPhase kPop[] = {{0.8f, 1.75f, 0.1s}, {1.75f, 0.85f, 0.15s}, {0.85f, 1, 0.1s}};

// Keeps rounding in the sum of frame times from costing a frame.
constexpr Seconds kTolerance = 10us;

Task<> PopCharacter(Ref<TextWithAnimationCurve> title, int index) {
  const Easing easing(Ease::OutSine);
  for (const PopPhase& phase : kPop) {
    for (Seconds elapsed = kTolerance; title && elapsed < phase.duration;) {
      elapsed += Time::Delta();
      const auto progress = static_cast<float>(std::min(elapsed / phase.duration, 1.0));
      title->SetScaleForCharIndex(index, Vec2{Lerp(phase.from, phase.to, easing(progress))});
      co_await NextFrame();
    }
  }
}

}  // namespace

void TextWithAnimationCurveController::Initialize() {
  for (const Title& title : texts) {
    if (title) title->Init();
  }
}

void TextWithAnimationCurveController::AnimateTexts() {
  for (const Title& title : texts) StartRoutine(AnimateText(title));
}

// The count is read after the first wait, by when even a controller that was only just shown has started.
Task<> TextWithAnimationCurveController::AnimateText(Title title) {
  co_await NextFrame();
  for (int i = 0; title && i < title->CharacterCount(); ++i) {
    StartRoutine(PopCharacter(title, i));
    co_await NextFrame();
  }
}

}  // namespace tandrel

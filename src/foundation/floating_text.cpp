/*
 * Sets the text and starts one sequence that destroys the node when it completes; stopping early
 * kills the sequence and destroys the node directly.
 */
#include "foundation/floating_text.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace tandrel {
namespace {

constexpr float kRise = 100;

}  // namespace

void FloatingText::Init(std::string value, Seconds fadeTime, std::optional<float> fontSize) {
  if (fadeTime < 0s) fadeTime = view.fadeTime;
  view.text.SetText(std::move(value));
  // A size passed in wins over the view's default, and with neither the text's size is left alone.
  if (fontSize || view.defaultFontSize > 0) view.text.SetFontSize(fontSize.value_or(view.defaultFontSize));

  // Both tweens share one duration. The rise is relative, so a node at y 50 ends at 150.
  sequence = Sequence()
                 .Then(view.group ? Fade(*view.group, 0, fadeTime) : Fade(view.text, 0, fadeTime))
                 .With(MoveY(GetNode(), kRise, fadeTime).Relative())
                 .OnComplete([this] { GetNode().Destroy(); });
}

void FloatingText::KillSequence() {
  sequence.Kill();
  GetNode().Destroy();
}

}  // namespace tandrel

#pragma once

#include <array>
#include <vector>

#include "foundation/singleton.h"

namespace tandrel {

class QuestList;
class QuestRing;
class Slider;
class Text;

// The home screen's quest widget: a ring for each quest, around a brain that lights up with the day's
// progress.
class DailyQuestsUI : public Singleton<DailyQuestsUI> {
 public:
  // How far the IQ pill swells while its bar moves.
  static constexpr float kIqSliderSwell = 1.15f;

  struct View {
    // Outer, middle and inner.
    std::array<Ref<QuestRing>, 3> rings;
    // In the order in which they light up.
    std::vector<Ref<Node>> brainParts;
    Node& completedBrain;
    Node& iqSliderHolder;
    Slider& iqSlider;
    Text& iqText;
    // The step that the stage stands for.
    Text& currentIqText;
    QuestList& list;
  };

  explicit DailyQuestsUI(View view) : view(std::move(view)) {}

  // Draws the widget as it was last shown, and marks the current values as shown.
  void InitCircles();
  // Draws the current values, so that nothing is left to animate.
  void InitCirclesForStart();

  // Waits for the home entry's draw, and moves on from that to the current values.
  Task<> AnimateDailyQuests();
  // The same after another animation, during which this one already counts as playing.
  Task<> AnimateDailyQuestsAfter(Task<> prelude);
  bool IsProgressAnimationPlaying() const { return isProgressAnimationPlaying; }

 private:
  void OnDisable() override { isDrawn = false; }

  auto MarkAsPlaying();
  void SetTexts();
  void ShowIq();
  void DrawBrain(int litParts);
  Task<> AnimateIQBar();
  Task<> AnimateBrain();

  View view;
  bool isDrawn = false;
  bool isProgressAnimationPlaying = false;
};

}  // namespace tandrel

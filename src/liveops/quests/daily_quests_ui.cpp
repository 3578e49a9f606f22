/*
 * Draws the home widget as the player last saw it, then plays the way to the current values: the
 * rings one after another, then the IQ bar, then the brain. The draw marks the current values as
 * shown but leaves them in the quests, which is what gives the animation its goal. The animation
 * waits for `isDrawn`, which links the two. The brain keeps its own count of lit parts in the
 * store.
 */
#include "liveops/quests/daily_quests_ui.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/scope_exit.h"
#include "engine/tween/tweens.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/persistence_manager.h"
#include "liveops/quests/daily_quests_manager.h"
#include "liveops/quests/quest_list.h"
#include "liveops/quests/quest_ring.h"

namespace tandrel {
namespace {

using PersistenceManager::CurrentBrainPartIndex;

constexpr int kIqBarSteps = 178;
constexpr int kPercentPerBrainPart = 16;
constexpr std::int64_t kIqBeforeFirstStage = 99;
// Input is blocked during the wait, so it must end even if the home entry has failed.
constexpr Seconds kLongestWaitForDraw = 1s;

// Rounds down to a whole step, so the bar doesn't run ahead of the progress: 61.1 percent is
// 108.76 steps, drawn as 108/178.
float IqBarFill(float percentage) {
  return static_cast<float>(std::floor(percentage * kIqBarSteps / 100) / kIqBarSteps);
}

}  // namespace

void DailyQuestsUI::InitCircles() {
  for (std::size_t ring = 0; ring < view.rings.size(); ++ring) {
    if (BaseDailyQuest* quest = QuestOfRing(ring)) {
      view.rings[ring]->Draw(CalculateTargetCircleFrame(quest->LastValue(), quest->TargetValue()));
      // Must follow the draw, which still needs the old last value.
      quest->UpdateLastValue();
    }
  }
  DrawBrain(CurrentBrainPartIndex.Get());
  SetTexts();
  // Already where the day's progress has brought it, so that only a bar not yet drawn moves.
  view.iqSlider.SetValue(IqBarFill(Quests().GetTotalProgressPercentage()));
  isDrawn = true;
}

void DailyQuestsUI::InitCirclesForStart() {
  for (std::size_t ring = 0; ring < view.rings.size(); ++ring) {
    // Makes the last value equal to the current one before `InitCircles` reads it.
    if (BaseDailyQuest* quest = QuestOfRing(ring)) quest->UpdateLastValue();
  }
  InitCircles();
}

void DailyQuestsUI::SetTexts() {
  for (std::size_t ring = 0; ring < view.rings.size(); ++ring) {
    if (const BaseDailyQuest* quest = QuestOfRing(ring)) view.list.SetRow(ring, *quest);
  }
  // Stage 1 reads "IQ 100 > IQ 101".
  const std::int64_t stageIq = kIqBeforeFirstStage + PersistenceManager::DailyQuestStageIndex.Get();
  view.currentIqText.SetText(fmt::format("IQ {} > IQ {}", stageIq, stageIq + 1));
  ShowIq();
}

void DailyQuestsUI::ShowIq() {
  view.iqText.SetText(fmt::format("IQ {}", PersistenceManager::PlayerIQ.Get()));
}

void DailyQuestsUI::DrawBrain(int litParts) {
  // The completed picture replaces the single parts, so they are switched off once all are lit.
  // Scales are reset in case an animation stopped halfway.
  const bool isComplete = litParts >= std::ssize(view.brainParts);
  view.completedBrain.SetActive(isComplete);
  for (int part = 0; part < std::ssize(view.brainParts); ++part) {
    Node& node = *view.brainParts[part];
    node.SetActive(!isComplete && part < litParts);
    node.SetScale(1);
  }
}

// The guard clears the flag when the coroutine ends, even by an exception or cancellation. It may
// outlive the widget, hence the check of the reference.
auto DailyQuestsUI::MarkAsPlaying() {
  isProgressAnimationPlaying = true;
  return ScopeExit([widget = Ref(*this)] {
    if (widget) widget->isProgressAnimationPlaying = false;
  });
}

Task<> DailyQuestsUI::AnimateDailyQuestsAfter(Task<> prelude) {
  const auto playing = MarkAsPlaying();
  co_await std::move(prelude);
  co_await AnimateDailyQuests();
}

Task<> DailyQuestsUI::AnimateDailyQuests() {
  const auto playing = MarkAsPlaying();
  co_await FirstOf(WaitUntil([this] { return isDrawn; }), Delay(kLongestWaitForDraw));
  SetTexts();

  std::array<std::size_t, 3> order{0, 1, 2};
  // The rings take turns in a random order, each awaited before the next.
  Random::Shared().Shuffle(order);
  for (const std::size_t ring : order) {
    if (const BaseDailyQuest* quest = QuestOfRing(ring)) {
      co_await view.rings[ring]->AnimateCircle(
          CalculateTargetCircleFrame(quest->CurrentValue(), quest->TargetValue()));
    }
  }
  co_await AnimateIQBar();
  co_await AnimateBrain();
}

Task<> DailyQuestsUI::AnimateIQBar() {
  ShowIq();
  const float fill = IqBarFill(Quests().GetTotalProgressPercentage());
  // Fills are whole steps, so less than half a step apart is only rounding, and the pill doesn't
  // swell for nothing.
  if (std::abs(fill - view.iqSlider.Value()) * kIqBarSteps < 0.5f) co_return;
  co_await Sequence()
      .Then(Scale(view.iqSliderHolder, kIqSliderSwell, 0.1s))
      .Then(Slide(view.iqSlider, fill, 0.4s, Ease::OutSine))
      .Call([this] { ShowIq(); })
      .Then(Scale(view.iqSliderHolder, 0.9f, 0.1s))
      .Then(Scale(view.iqSliderHolder, 1, 0.1s));
}

Task<> DailyQuestsUI::AnimateBrain() {
  const int litBefore = std::max(CurrentBrainPartIndex.Get(), 0);
  // At 61 percent, 61 / 16 lights 3 parts; with 1 lit before, those at index 1 and 2 pop up.
  // Anything from 96 to 100 gives 6, so a sum rounded to just below 100 still lights them all.
  const int lit = static_cast<int>(Quests().GetTotalProgressPercentage()) / kPercentPerBrainPart;
  // Stored before the animation, so parts whose pop-up was cut short are simply drawn lit next
  // time.
  CurrentBrainPartIndex.Set(lit);

  for (int index = litBefore; index < lit; ++index) {
    Node& part = *view.brainParts.at(index);
    part.SetActive(true);
    co_await Sequence()
        .Then(Scale(part, 1.2f, 0.25s, Ease::InSine).From(0))
        .Wait(0.05s)
        .Then(Scale(part, 1, 0.2s, Ease::OutSine));
  }

  // Swaps a full set for the completed picture, and also switches off parts if the count has
  // fallen.
  DrawBrain(lit);
  if (!view.completedBrain.IsActive()) co_return;
  co_await Sequence()
      .Then(Scale(view.completedBrain, 1.15f, 0.2s, Ease::InSine))
      .Then(Scale(view.completedBrain, 0.95f, 0.2s, Ease::OutSine))
      .Then(Scale(view.completedBrain, 1, 0.2s, Ease::InSine));
}

}  // namespace tandrel

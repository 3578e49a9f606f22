#include "liveops/quests/quest_ring.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/tween/tweens.h"
#include "engine/ui/shapes.h"

namespace tandrel {
namespace {

constexpr Seconds kFrameTime = 12ms;
constexpr float kDegreesPerSecond = 500;
// No day of play turns a ring for this long; a stored count far beyond its target would turn it for months.
constexpr Seconds kLongestTurn = 10s;

float TipAngle(int frameIndex) {
  return -360.0f / kRingFrames * static_cast<float>(std::max(frameIndex - kRingFrames, 0));
}

}  // namespace

int CalculateTargetCircleFrame(int current, int target) {
  const std::int64_t index = std::int64_t{kRingFrames} * current / target;
  return static_cast<int>(std::clamp<std::int64_t>(index, 0, std::numeric_limits<int>::max()));
}

void QuestRing::Draw(int frameIndex) {
  FillTo(frameIndex);
  view.filledShadow.SetActive(frameIndex > kRingFrames);
  view.rotationHolder.SetRotation(TipAngle(frameIndex));
}

Task<> QuestRing::AnimateCircle(int targetIndex) {
  Node& ring = GetNode();
  // Straight, should an earlier wobble have been cut short.
  ring.SetRotation(0);
  const bool hasGrown = lastFrameIndex < targetIndex;
  while (lastFrameIndex < std::min(targetIndex, kRingFrames)) {
    co_await Delay(kFrameTime);
    FillTo(lastFrameIndex + 1);
  }

  if (hasGrown && targetIndex <= kRingFrames) {
    co_await Sequence()
        .Then(Rotate(ring, -5, 0.1s, Ease::InSine))
        .Then(Rotate(ring, 2.5f, 0.1s, Ease::OutSine))
        .Then(Rotate(ring, 0, 0.075s, Ease::InSine));
  }
  view.filledShadow.SetActive(targetIndex >= kRingFrames);
  if (hasGrown && targetIndex > kRingFrames) {
    const float turn = std::abs(TipAngle(targetIndex) - TipAngle(lastFrameIndex));
    lastFrameIndex = targetIndex;
    co_await Rotate(view.rotationHolder, TipAngle(targetIndex),
                    std::min<Seconds>(Seconds(turn / kDegreesPerSecond), kLongestTurn));
  }
}

void QuestRing::OnDisable() {
  KillTweensOfBranch(GetNode());
  GetNode().SetRotation(0);
  Draw(0);
}

// The first frame is the empty ring, so the indices 0 and 1 look the same.
void QuestRing::FillTo(int frameIndex) {
  lastFrameIndex = frameIndex;
  const float fill = static_cast<float>(std::clamp(frameIndex, 1, kRingFrames) - 1) / (kRingFrames - 1);
  view.circle.SetValue(fill);
  view.lip.SetValue(fill);
}

}  // namespace tandrel

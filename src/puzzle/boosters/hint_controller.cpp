/*
 * Pulses a tile or the word-bank button after a delay, to nudge an idle player. Each hint has its
 * own Pulse, which holds the waiting routine, the node and the looping sequence. A request checks
 * MayHint, stops the hint of its kind, then starts a routine that waits and calls Begin.
 */
#include "puzzle/boosters/hint_controller.h"

#include "engine/tween/tweens.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/board/inventory_ui.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/level/game_manager.h"

namespace tandrel {
namespace {

constexpr int kBeatsPerPulse = 4;

}  // namespace

// Keeps the node so that Stop can bring it back to its full size.
Tween HintController::Pulse::Begin(Node& pulsing) {
  node = pulsing;
  return sequence = MakeSequence(pulsing).Loops(kForever);
}

void HintController::Pulse::Stop() {
  // Stopped first, so that a hint still in its delay never begins to pulse.
  routine.Stop();
  if (!sequence.IsPlaying()) return;
  sequence.Kill();
  // The kill can come in mid-beat, with the node larger or smaller than normal. The sequence
  // handle is not reset, as WasMergeHintInterrupted tests it.
  Scale(*node, 1, 0.1s, Ease::OutBack);
}

void HintController::StopHintSequence() {
  StopMergeHintSequence();
  StopInventoryHintSequence();
}

// More than a question: while the game is stopped, it also ends both hints. Level 1 gets no idle
// hints.
bool HintController::MayHint() {
  if (ReferenceHolder::GameManager->gameState != GameState::Stop)
    return PersistenceManager::PlayerLevel.Get() != 1;
  StopHintSequence();
  return false;
}

void HintController::MergeHint(Seconds startDelay, Seconds interval) {
  if (!MayHint()) return;
  StopMergeHintSequence();
  const std::vector<GridManager::Match> matches = ReferenceHolder::GridManager->FindAllMatch();
  // With no match, or with two or more, the old pulse is gone and no new one starts.
  if (matches.size() == 1)
    mergeHint.routine = StartRoutine(PulseTile(matches.front().from, startDelay, interval));
}

Task<> HintController::PulseTile(Ref<TileController> tile, Seconds startDelay, Seconds interval) {
  co_await Delay(startDelay);
  Node& node = tile->GetNode();
  const bool isStack = tile->Value() > 1;
  // The wait opens each loop, the first included: a delay of 5 s and an interval of 3 s put the
  // first beat at 8 s. A loop then lasts 3 + 4 × 0.6 + 0.24 = 5.64 s.
  const Tween pulse = mergeHint.Begin(node).Wait(interval);
  for (int beat = 0; beat < kBeatsPerPulse; ++beat) {
    // A stack swings less than a single tile.
    pulse.Then(Scale(node, isStack ? 0.95f : 0.9f, 0.3s, Ease::OutBack))
        .Then(Scale(node, isStack ? 1.03f : 1.1f, 0.3s, Ease::OutBack));
  }
  pulse.Then(Scale(node, 1, 0.24s, Ease::OutBack));
}

void HintController::InventoryHint(Seconds startDelay) {
  if (!MayHint()) return;
  StopInventoryHintSequence();
  inventoryHint.routine = StartRoutine(PulseWordBank(startDelay));
}

Task<> HintController::PulseWordBank(Seconds startDelay) {
  co_await Delay(startDelay);
  Node& button = ReferenceHolder::InventoryUI->GetButton().GetNode();
  // There is no wait between loops, so the button pulses steadily, once every 0.72 s.
  inventoryHint.Begin(button)
      .Then(Scale(button, 0.95f, 0.18s, Ease::InSine))
      .Then(Scale(button, 1.05f, 0.36s, Ease::InSine))
      .Then(Scale(button, 1, 0.18s, Ease::InSine));
}

}  // namespace tandrel

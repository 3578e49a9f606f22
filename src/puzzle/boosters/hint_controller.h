#pragma once

#include "engine/scene/node.h"

namespace tandrel {

class TileController;

// The idle hints: after a pause, the tile of the only possible link pulses, or the word-bank button when only
// the bank can help. Asking again starts the wait afresh.
class HintController : public Component {
 public:
  HintController() { instance = *this; }
  static Ref<HintController> Instance() { return instance; }

  void MergeHint(Seconds startDelay, Seconds interval = 3s);
  void InventoryHint(Seconds startDelay);

  void StopHintSequence();
  void StopMergeHintSequence() { mergeHint.Stop(); }
  void StopInventoryHintSequence() { inventoryHint.Stop(); }

  // Whether a merge hint has pulsed before, and none is pulsing now.
  bool WasMergeHintInterrupted() const { return mergeHint.sequence && !mergeHint.sequence.IsPlaying(); }
  bool IsInventoryHintAnimationPlaying() const { return inventoryHint.sequence.IsPlaying(); }

 private:
  struct Pulse {
    // An empty sequence that loops until it is stopped.
    Tween Begin(Node& pulsing);
    void Stop();

    TaskHandle routine;
    Ref<Node> node;
    Tween sequence;
  };

  bool MayHint();
  Task<> PulseTile(Ref<TileController> tile, Seconds startDelay, Seconds interval);
  Task<> PulseWordBank(Seconds startDelay);

  static inline Ref<HintController> instance;
  Pulse mergeHint;
  Pulse inventoryHint;
};

}  // namespace tandrel

#pragma once

#include <string>

#include "foundation/singleton.h"
#include "foundation/stored_value.h"

namespace tandrel {

class FTUEOverlay;
class TileController;

// The one-time introductions inside ordinary levels. Each stops play, explains one thing, and waits for a tap
// or for the move that it teaches. The level controller decides when they come.
class FTUEManager : public Singleton<FTUEManager> {
 public:
  struct View {
    FTUEOverlay& overlay;
    // What the bubble's heights are measured from: for the hearts, for the bottom buttons, and for a stack.
    Node& heartBubbleOrigin;
    Node& buttonBubbleOrigin;
    Node& topAreaHolder;
    // The level's caption, which steps aside while the hearts are explained.
    Node& levelCaption;
  };

  // The first heart breaks this late, so that the player is looking at it by then.
  static constexpr Seconds kHeartLoseDelay = 0.7s;
  // The stored states of the category name's introduction, after 0.
  static constexpr int kInfoDone = 1;
  static constexpr int kInfoRunning = 2;

  explicit FTUEManager(View view) : view(view) {}

  // Also while an introduction has resumed play in order to wait for a move.
  static bool IsIntroducing();
  // Until a tap, or any key, lets the introduction go on.
  static bool IsWaitingForTap();

  void OnFirstHeartLose();
  void OnInventoryIntroduced();
  void OnHintBoosterIntroduced();
  void OnShuffleBoosterIntroduced();
  // `fakeTile` is the stack's floating copy, which is destroyed at the end.
  void OnInfoIntroduced(Node& fakeTile, TileController& realTile);

 private:
  // As analytics knows an introduction.
  struct Topic {
    int step;
    const char* type;
  };

  // An introduction that the end of a run cut short, even by a kill, counts as seen.
  void AdditionalSetup() override { SettleInfoIntroduction(); }
  void OnApplicationQuit() override { SettleInfoIntroduction(); }
  static void SettleInfoIntroduction();

  Task<> IntroduceHearts();
  Task<> IntroduceWordBank();
  Task<> IntroduceBooster(Topic topic, Ref<Node> button, std::string text, StoredInt seen);
  Task<> IntroduceCategoryName(Ref<Node> fakeTile, Ref<TileController> realTile);
  void ExplainButton(Topic topic, Node& button, std::string text);
  void ExplainStack(const Node& fakeTile, std::string text);
  void Finish(Topic topic);
  template <typename StepEvent>
  static void Report(Topic topic);

  View view;
};

}  // namespace tandrel

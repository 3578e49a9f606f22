#pragma once

#include "puzzle/level/game_manager.h"

namespace tandrel {

class GuideHand;
class TutorialScreen;

// Runs level 0 in five scripted steps. Only a step's own tiles can be selected, so nothing is judged.
class TutorialGameManager : public GameManager {
 public:
  struct View {
    TutorialScreen& screen;
    GuideHand& hand;
  };

  explicit TutorialGameManager(View view) : view(view) {}

  void OnFingerUp() override;
  bool IsTutorial() const override { return true; }

 private:
  void Start() override;
  void Update() override;
  void OnSuccessfulMatch(const Chain& chain) override;

  bool SetUpBoard();
  Task<> StartTutorial();
  Task<> ExecuteStep(int stepNumber);
  void PrepareStepTiles(int stepNumber);
  // Draws the guide lines through the tiles, and sends the hand along them.
  void GuideThrough(const Chain& tiles);

  View view;
  // From 1; one past the last when all are done.
  int step = 1;
  // Those of the step that are still on the board.
  Chain stepTiles;
  // The stack that the latest link has left.
  TileController* lastTile = nullptr;
};

}  // namespace tandrel

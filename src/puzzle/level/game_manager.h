#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/saturating.h"
#include "engine/scene/component.h"
#include "puzzle/board/level_categories.h"
#include "puzzle/level_enums.h"

namespace tandrel {

class BoosterController;
class GameTimer;
class TileController;
struct LevelData;

// The board takes touches only in `Play`. `Break` is a stop that the shop and the sheets leave alone.
enum class GameState { Play, Stop, Break };

// What the last release came to.
enum class FingerUpAction { empty, categoryCompleted, correctLink, wrongLink, noMatch };

// Runs one level: starts it, owns the chain under the finger, judges it, and ends the level.
class GameManager : public Component {
 public:
  using Chain = std::vector<TileController*>;

  GameManager();

  // A level that can't be built is logged, and sends the player home.
  void StartGame();
  void StartDailyChallengesGame(DateTime date);
  void ClearDictionary() { currentCategoriesData.Clear(); }

  // Grows the chain by the tile, or cuts it back to the tile.
  void OnTileSelected(TileController& tile);
  virtual void OnFingerUp();
  // The scripted first level picks the selectable tiles itself, and has no boosters and no stars.
  virtual bool IsTutorial() const { return false; }

  void WonLevel();
  void FailedOutOfLives();
  void FailedDailyTimeFinished();
  void FailedNoMoreMove();
  // The revives: a heart for an ad, all hearts for coins, and seconds for either.
  void AddHeart();
  void RefillHealth();
  void AddDailyChallengesDuration(int duration);
  void SendLevelEndFirebaseEvent(LevelStatus status);

  // What the player meets: `gameState`, but `Stop` in place of `Play` while there is a `LevelHold`.
  GameState State() const { return gameState == GameState::Play && holds > 0 ? GameState::Stop : gameState; }
  // The level's number in analytics events, which is negative for a daily level.
  int EventLevelNo() const { return isDailyLevel ? SaturatingNegate(levelNo) : levelNo; }
  const std::string& LevelName() const { return levelName; }
  const std::string& LevelTitle() const { return levelTitle; }
  bool IsDailyLevel() const { return isDailyLevel; }
  DateTime DailyLevelDate() const { return dailyLevelDate; }
  int CurrentStarCount() const { return currentStarCount; }
  const Chain& CurrentSelectedTiles() const { return currentSelectedTiles; }
  // Both sit on this component's node.
  GameTimer& Timer() const;
  BoosterController& Boosters() const;

  GameState gameState = GameState::Stop;
  FingerUpAction fingerUpAction = FingerUpAction::empty;
  // Set it before a level is started.
  LevelStartTrigger levelStartTrigger = LevelStartTrigger::main;
  LevelCategories currentCategoriesData;
  // Right after the date is recorded as won.
  Event<> onDailyLevelCompleted;

 protected:
  void Awake() override;
  // The steps of a level that the tutorial puts together in its own way.
  virtual void OnSuccessfulMatch(const Chain& chain);
  // Tells whether the level's content made a board.
  bool BuildBoard(const LevelData& level);
  // Empties the chain and hands it over for judging.
  Chain TakeChain();
  // Merges the chain into its last tile.
  void MergeChain(const Chain& chain);
  // Closes the category pill, after a delay that suits the result.
  void CloseInfoUI();
  // Shows the result in the link bar, and takes the chain's colour and line off the board.
  void ReleaseChain(const Chain& chain);

 private:
  friend class LevelHold;

  bool StartLevel(const LevelData& level, std::string title);
  void SetInitialParameters();
  void AbandonLevel();

  void AddTile(TileController& tile);
  void CutChainBackTo(TileController& tile);
  void OnChainChanged();
  void MakeAllTilesSelectable();
  void PaintChain();
  void OpenInfoUI(const TileController& tile);

  void Judge(const Chain& chain);
  void OnWrongLink(const Chain& chain);
  void LoseHeart(const TileController& lastTile);
  void PresentResult(const Chain& chain);
  void CheckInventoryTutorial();
  // Tells whether the introduction of the pill starts now.
  bool CheckInfoTutorial(TileController& stack);
  void RecordWin();
  void CheckForStuckBoard();

  Task<> WinSequence();
  void FailLevel();
  void HaltPlay();
  Task<> ResumeWithTime(int duration);

  int holds = 0;
  Chain currentSelectedTiles;
  // The category whose pill the chain has opened.
  int currentCategoryID = -1;
  Color currentColor;

  int levelNo = 0;
  std::string levelName;
  std::string levelTitle;
  bool isDailyLevel = false;
  DateTime dailyLevelDate;
  // Revives in this level: hearts by ad, and time by ad or coins.
  int egoHeart = 0;
  int egoTime = 0;
  int currentStarCount = 0;
  std::string lastFailLink;
};

// That of the running scene. Throws `EmptyReference` in a scene without one.
GameManager& CurrentGame();

}  // namespace tandrel

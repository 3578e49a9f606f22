/*
 * Drives the tutorial level through its steps. A coroutine prepares a step's tiles, shows its
 * texts and guide, and then waits for `step` to grow; the input side, from Update through
 * OnFingerUp to OnSuccessfulMatch, merges the player's chains and raises it. The two sides meet in
 * `step`, `stepTiles` and `lastTile`. After the last step, completion is stored and the main scene
 * opens.
 */
#include "puzzle/tutorial/tutorial_game_manager.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "monetisation/ads/ads_manager.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/link/draw_line_renderer_manager.h"
#include "puzzle/tutorial/guide_hand.h"
#include "puzzle/tutorial/tutorial_screen.h"
#include "puzzle/tutorial/tutorial_steps.h"
#include "services/adjust_manager.h"
#include "services/analytics/level_events.h"
#include "services/firebase_manager.h"

namespace tandrel {
namespace {

constexpr int kTutorialLevel = 0;
constexpr Color kGuideLineColor = Color::Hex(0xd8b4b8);
// Keeps the steps' numbers in analytics apart from those of the introductions.
constexpr int kEventStepOffset = 100;

template <typename StepEvent>
void Report(int stepNumber) {
  // Step 3 is sent as 103.
  FirebaseManager::SendEvent(StepEvent{kTutorialLevel, kEventStepOffset + stepNumber, "", "mechanic"});
}

void OpenMainScene() {
  SceneTree::Current().Load("MainScene");
}

}  // namespace

void TutorialGameManager::Start() {
  if (!SetUpBoard()) {
    Log::Error("The tutorial is skipped, because level 0 does not have the tiles that it needs.");
    OpenMainScene();
    return;
  }
  // Keeps the player from linking during the pause before the first step opens its own tiles.
  for (TileController* tile : Board().Grid()) tile->SetSelectionColliderStatus(false);
  StartRoutine(StartTutorial());
}

bool TutorialGameManager::SetUpBoard() {
  ReferenceHolder::InventoryUI = nullptr;
  // The size is looked at once the board has been built. The steps name cells up to {2, 2}, hence
  // the minimum of 3 by 3.
  return BuildBoard(ReferenceHolder::LevelManager->LoadLevelData(kTutorialLevel)) &&
         Board().Grid().Columns() >= kTutorialBoardSize && Board().Grid().Rows() >= kTutorialBoardSize;
}

void TutorialGameManager::Update() {
  if (Input::WasPointerReleased()) {
    OnFingerUp();
  } else if (Input::IsPointerHeld()) {
    if (TileController* tile = TileController::SelectableAt(Input::PointerPosition())) OnTileSelected(*tile);
  }
  // The hand gives way while a chain is being drawn and between steps. SetRoute also hides it, and
  // this line then activates it again, which starts the gesture on the new route.
  view.hand.GetNode().SetActive(CurrentSelectedTiles().empty() && !stepTiles.empty());
}

Task<> TutorialGameManager::StartTutorial() {
  co_await Delay(1s);
  while (step <= kTutorialStepCount) co_await ExecuteStep(step);

  // Stored before the closing animation, so leaving during it does not undo the completion.
  PersistenceManager::TutorialSceneCompleted.Set(1);
  AdjustManager::SendAdjustEvent(AdjustEventName::TutorialCompleted);
  co_await Delay(0.5s);
  co_await view.screen.ClearScreen();
  OpenMainScene();
  // Home shows no banner.
  if (const auto ads = AdsManager::Find()) ads->HideBanner();
}

Task<> TutorialGameManager::ExecuteStep(int stepNumber) {
  view.screen.UpdateStepTitle(stepNumber);
  PrepareStepTiles(stepNumber);
  GuideThrough(stepTiles);
  Report<TutorialStartAnalyticsEvent>(stepNumber);

  // `stepNumber` is a copy of `step` from the time of the call, so the member can outgrow it.
  co_await WaitUntil([&] { return step > stepNumber; });
  Report<TutorialEndAnalyticsEvent>(stepNumber);
}

void TutorialGameManager::PrepareStepTiles(int stepNumber) {
  for (TileController* tile : Board().Grid()) {
    if (tile->IsInPlay()) tile->ProcessNonSelectable();
  }
  for (const Vec2i cell : TutorialStepOf(stepNumber).cells) {
    // A step that begins with kLastStack relies on an earlier link having set `lastTile`, so it
    // cannot be the first.
    stepTiles.push_back(cell == kLastStack ? lastTile : &Board().Grid().At(cell.x, cell.y));
    stepTiles.back()->ProcessSelectable();
  }
}

void TutorialGameManager::GuideThrough(const Chain& tiles) {
  Chain joined;
  std::vector<Vec2> route;
  for (TileController* tile : tiles) {
    joined.push_back(tile);
    // Called with each growing prefix: for tiles A, B and C, with A, then A-B, then A-B-C.
    ReferenceHolder::LineRendererManager->ConnectLineRenderer(kGuideLineColor, joined, true);
    route.push_back(tile->GetNode().WorldPosition());
  }
  view.hand.SetRoute(std::move(route));
}

void TutorialGameManager::OnFingerUp() {
  const Chain chain = TakeChain();
  if (chain.empty()) return;
  if (chain.size() > 1) {
    fingerUpAction = FingerUpAction::correctLink;
    // A chain of one tile skips this, and is just released below.
    OnSuccessfulMatch(chain);
  }
  CloseInfoUI();
  ReleaseChain(chain);
}

void TutorialGameManager::OnSuccessfulMatch(const Chain& chain) {
  MergeChain(chain);
  lastTile = chain.back();
  ReferenceHolder::LineRendererManager->ResetLineRendererTutorial();

  // Suppose a step has A, B and C, and the player links A to B. A is dropped once empty and B as
  // the new stack, which leaves C; B then goes to the front, and the guide runs from B to C. Had
  // all three been linked, nothing would be left and the step would end.
  std::erase_if(stepTiles, [&](const TileController* tile) { return tile->IsEmpty() || tile == lastTile; });
  if (stepTiles.empty() || lastTile->IsCompleted()) {
    stepTiles.clear();
    ++step;
    return;
  }
  stepTiles.insert(stepTiles.begin(), lastTile);
  GuideThrough(stepTiles);
}

}  // namespace tandrel

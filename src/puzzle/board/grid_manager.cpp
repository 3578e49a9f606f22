#include "puzzle/board/grid_manager.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/camera.h"
#include "engine/tween/tweens.h"
#include "foundation/event_system_controller.h"
#include "foundation/extensions.h"
#include "foundation/reference_holder.h"
#include "foundation/sound_manager.h"
#include "liveops/live_ops_manager.h"
#include "puzzle/board/camera_size_adjuster.h"
#include "puzzle/board/grid_generator.h"
#include "puzzle/board/inventory_ui.h"
#include "puzzle/board/line_of_sight.h"
#include "puzzle/boosters/hint_controller.h"
#include "puzzle/content/level_data.h"
#include "puzzle/level/game_manager.h"
#include "puzzle/tutorial/ftue_manager.h"
#include "ui/level/game_play_screen.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

// The tiles set off within the stagger, and have all landed by the end of the wait.
constexpr Seconds kPopInStagger = 0.4s;
constexpr Seconds kPopInWait = 0.95s;
constexpr int kShuffleTries = 40;
constexpr float kTutorialBoardY = 0.1f;
// Above and below the board together.
constexpr float kBoardMargin = 0.3f;

struct StarRule {
  // Of the cells, or of the bank's words.
  int minSize;
  int maxSize;
  int minStars;
  int maxStars;
};
constexpr StarRule kBoardStars[]{{1, 20, 3, 4}, {21, 27, 4, 5}, {28, 100, 5, 6}};
constexpr StarRule kBankStars[]{{1, 4, 1, 1}, {5, 8, 1, 2}, {9, 100, 2, 3}};

// None where no rule fits.
int GetRandomSelectionCount(std::span<const StarRule> rules, int size) {
  for (const StarRule& rule : rules) {
    if (size >= rule.minSize && size <= rule.maxSize)
      return Random::Shared().Between(rule.minStars, rule.maxStars);
  }
  Log::Info("No selection count defined for the given number: {}", size);
  return -1;
}

// Which of the numbers below `size` get a star: first how many, then which.
std::vector<int> DrawStars(std::span<const StarRule> rules, int size) {
  const int count = GetRandomSelectionCount(rules, size);
  std::vector<int> numbers(size);
  std::iota(numbers.begin(), numbers.end(), 0);
  Extensions::ShuffleList(numbers);
  numbers.resize(std::clamp(count, 0, size));
  return numbers;
}

// The board is busy between a stop and the next `Play`, and the boosters are off meanwhile.
void SetLevelState(GameState state) {
  ReferenceHolder::GameManager->gameState = state;
  GamePlayScreen::Instance()->SetInteractableBoosterButtons(state == GameState::Play);
}

// A sheet, the shop or an ad break may have opened meanwhile, and play must not go on beneath it. Nor
// beneath an introduction that a link has begun meanwhile (between new words, or after the settings sheet
// gave play back early): it resumes play itself when it wants. Its buttons come back all the same, or the
// word bank's introduction, which ends only at a press of the bank, would wait for ever. Nor while a flow
// holds the input gate, though the board itself takes touches anyway: between the settings sheet and the
// quit sheet a lost last heart would bring a second popup, and on the way home a link could begin an
// introduction whose backdrop then covers the home screen.
Task<> ResumePlay() {
  co_await WaitUntil(
      [] { return !ReferenceHolder::UIManager->IsPopupOpen() && EventSystemController::IsEnabled(); });
  if (FTUEManager::IsIntroducing()) {
    GamePlayScreen::Instance()->SetInteractableBoosterButtons(true);
    co_return;
  }
  SetLevelState(GameState::Play);
}

bool IsCategoryMatch(const TileController& first, const TileController& second) {
  return first.GetCategoryID() == second.GetCategoryID();
}

template <typename Tiles, typename Test>
GridManager::Tiles Where(const Tiles& tiles, Test test) {
  GridManager::Tiles kept;
  std::ranges::copy_if(tiles, std::back_inserter(kept),
                       [&](const TileController* tile) { return test(*tile); });
  return kept;
}

}  // namespace

GridManager::GridManager(View view) : emptyTilePool(std::move(view.emptyTilePrefab)) {
  ReferenceHolder::GridManager = *this;
}

GridGenerator& GridManager::Generator() const {
  return *GetNode().Get<GridGenerator>();
}

void GridManager::InitGrid(const LevelData& level) {
  ClearGrid();
  grid = Generator().GenerateGrid(level);
  StartRoutine(InitGridAnimation());

  inventory = level.properties.inventory;
  if (const auto button = ReferenceHolder::InventoryUI) button->SetInventoryCount(InventoryCount());
  InitStarHuntGamePlay();
  CalculateMaxDimensionSize();
}

void GridManager::ClearGrid() {
  // An intro, a shuffle or a refill that ran on would resume a level that is gone.
  StopAllRoutines();
  Generator().Recycle(std::exchange(grid, {}));
}

Task<> GridManager::InitGridAnimation() {
  SetLevelState(GameState::Stop);
  PopIn(grid.BottomUp());
  co_await Delay(kPopInWait);
  SpawnEmptyTiles();
  co_await ResumePlay();
}

void GridManager::PopIn(const Tiles& tiles) {
  for (std::size_t k = 0; k < tiles.size(); ++k)
    tiles[k]->InitTileAnimation(kPopInStagger / tiles.size() * k);
}

void GridManager::SpawnEmptyTiles() {
  for (Node* backdrop : std::exchange(emptyTiles, {})) emptyTilePool.Despawn(*backdrop);
  for (const TileController* tile : grid) {
    emptyTiles.push_back(&emptyTilePool.Spawn(GetNode()));
    emptyTiles.back()->SetLocalPosition(tile->GetNode().LocalPosition());
  }
}

void GridManager::ClearEmptyTiles() {
  for (Node* backdrop : std::exchange(emptyTiles, {})) {
    Sequence()
        .Then(Scale(*backdrop, 1.05f, 0.1s, Ease::InSine))
        .Then(Scale(*backdrop, 0, 0.1s, Ease::OutSine))
        .OnComplete([this, backdrop] { emptyTilePool.Despawn(*backdrop); });
  }
}

void GridManager::DestroyEmptyTiles() {
  for (Node* backdrop : std::exchange(emptyTiles, {})) {
    Scale(*backdrop, 0, 0.1s).OnComplete([backdrop] { backdrop->Destroy(); });
  }
}

void GridManager::CalculateMaxDimensionSize() {
  // From the bottom left tile, which is the board's origin, to the top right one.
  const Vec2 span = CellPosition({grid.Columns() - 1, 0}, grid.Columns(), grid.Rows());
  if (ReferenceHolder::GameManager->IsTutorial()) {
    GetNode().SetLocalPosition({-span.x / 2, kTutorialBoardY});
    return;
  }
  const Rect area = GamePlayScreen::Instance()->BoardArea();
  CameraSizeAdjuster::FitBoard(span.y + kGridColliderSize.y + kBoardMargin, area.Height());
  GetNode().SetLocalPosition(Camera::Main().ScreenToWorld(area.Center()) - span / 2.0f);
}

void GridManager::InitStarHuntGamePlay() {
  comingFromInventory = 0;
  inventoryStarIndex.clear();
  const GameManager& game = *ReferenceHolder::GameManager;
  if (game.IsDailyLevel() || game.IsTutorial() || !LiveOpsManager::IsStarHuntLive()) return;

  const Tiles tiles(grid.begin(), grid.end());
  for (const int index : DrawStars(kBoardStars, static_cast<int>(tiles.size())))
    tiles[index]->SetAsStarTile(true);
  if (InventoryCount() > 0) inventoryStarIndex = DrawStars(kBankStars, InventoryCount());
}

CellSet GridManager::SolidCells() const {
  CellSet solid = 0;
  for (const TileController* tile : grid) {
    if (tile->IsInPlay()) solid |= CellBit(tile->indicies);
  }
  return solid;
}

void GridManager::OnObjectSelected(const TileController& tile) {
  if (!ReferenceHolder::GameManager->IsTutorial()) FindSelectedTilesNeighbours(tile);
}

void GridManager::FindSelectedTilesNeighbours(const TileController& tile) {
  prevNeighbours = std::exchange(currentNeighbours, 0) & ~CellBit(tile.indicies);
  const CellSet solid = SolidCells();
  for (TileController* other : grid) {
    if (other == &tile || other->IsEmpty()) continue;
    const bool isReachable = CanSee(grid.Columns(), solid, tile.indicies, other->indicies);
    if (isReachable) currentNeighbours |= CellBit(other->indicies);

    if (!isReachable && !other->IsConnected()) {
      other->ProcessNonSelectable();
    } else if (IsCategoryMatch(tile, *other)) {
      other->SetColliderSizeLarge();
    } else {
      other->SetColliderSizeSmall();
    }
  }
}

std::vector<GridManager::Match> GridManager::FindAllMatch() const {
  std::vector<Match> matches;
  const CellSet solid = SolidCells();
  CellSet visited = 0;
  for (TileController* from : grid) {
    if (from->IsEmpty() || (visited & CellBit(from->indicies)) != 0) continue;
    for (TileController* to : grid) {
      if (!IsCategoryMatch(*from, *to) || !CanSee(grid.Columns(), solid, from->indicies, to->indicies))
        continue;
      matches.push_back({from, to});
      visited |= CellBit(to->indicies);
    }
  }
  return matches;
}

bool GridManager::IsThereValidMove() const {
  if (GetMatchCount() > 0) return true;
  Log::Info("There is no valid move, game locked!");
  return false;
}

bool GridManager::IsTherePotentialMove() const {
  return std::ranges::all_of(GetCategoryCountByTile(), [](const auto& entry) { return entry.second == 1; });
}

std::map<int, int> GridManager::GetCategoryCountByTile() const {
  std::map<int, int> counts;
  for (const TileController* tile : grid) {
    if (!tile->IsEmpty()) ++counts[tile->GetCategoryID()];
  }
  return counts;
}

GridManager::Tiles GridManager::GetCurrentWordTiles() const {
  return Where(grid, [](const TileController& tile) { return !tile.IsEmpty() && tile.Value() == 1; });
}

GridManager::Tiles GridManager::GetCurrentCategoryTiles() const {
  return Where(grid, [](const TileController& tile) { return !tile.IsEmpty() && tile.Value() > 1; });
}

GridManager::Tiles GridManager::GetCurrentEmptyTiles() const {
  return Where(grid.TopDown(), [](const TileController& tile) { return tile.IsEmpty(); });
}

TileController* GridManager::GetCurrentSingleWordsByCategory() const {
  const Tiles words = GetCurrentWordTiles();
  return GetCategoryCountByTile().size() == 1 && !words.empty() ? words.front() : nullptr;
}

void GridManager::OnClickShuffleButton() {
  StartRoutine(ShuffleGrid(1));
}

Task<> GridManager::ShuffleGrid(int minMatchCount) {
  Log::Info("ShuffleGrid() method start");
  PlaySound(SoundType::Shuffle);
  SetLevelState(GameState::Stop);

  if (SwapUntilLinkable(minMatchCount)) {
    Log::Info("Shuffle SUCCESS");
    Log::Info("Match Count: {}", GetMatchCount());
  } else {
    Log::Info("Shuffle FAIL");
  }
  HintController& hints = *HintController::Instance();
  hints.StopHintSequence();
  for (TileController* tile : grid)
    tile->MoveToTarget(CellPosition(tile->indicies, grid.Columns(), grid.Rows()));
  co_await Delay(0.4s);

  co_await ResumePlay();
  if (InventoryCount() == 0 || !IsTherePotentialMove()) {
    hints.MergeHint(6s);
  } else if (!hints.IsInventoryHintAnimationPlaying()) {
    hints.InventoryHint(1s);
  }
}

// Only the cells change here; the tiles stay where they are on the screen.
bool GridManager::SwapUntilLinkable(int minMatchCount) {
  Tiles tiles = grid.TopDown();
  const bool isLoneTile = tiles.size() - GetCurrentEmptyTiles().size() == 1;
  for (int attempt = 0; attempt < kShuffleTries; ++attempt) {
    Random::Shared().Shuffle(tiles);
    for (std::size_t i = 1; i < tiles.size(); i += 2) grid.Swap(*tiles[i - 1], *tiles[i]);
    if (isLoneTile || GetMatchCount() >= minMatchCount) return true;
  }
  return false;
}

void GridManager::OnClickInventoryButton() {
  if (GamePlayScreen::Instance()->IsBoostersInteractable()) StartRoutine(GetWordsFromInventory());
}

Task<> GridManager::GetWordsFromInventory() {
  SetLevelState(GameState::Stop);
  Tiles cells = GetCurrentEmptyTiles();
  if (cells.empty()) {
    ReferenceHolder::InventoryUI->NoSpaceAvailable();
  } else {
    cells.resize(std::min(cells.size(), inventory.size()));
    Random::Shared().Shuffle(inventory);
    for (TileController* tile : cells) DrawWordInto(*tile);
    ReferenceHolder::InventoryUI->SetInventoryCount(InventoryCount());
    PopIn(cells);
    co_await Delay(kPopInWait);
  }
  co_await ResumePlay();
}

void GridManager::DrawWordInto(TileController& tile) {
  tile.Init(tile.indicies, TileData::OfWord(inventory.back()));
  inventory.pop_back();
  if (std::ranges::count(inventoryStarIndex, comingFromInventory) > 0) {
    Log::Info("RANDOM index: {}", comingFromInventory);
    tile.SetAsStarTile(true);
  }
  ++comingFromInventory;
}

GridManager& Board() {
  return *ReferenceHolder::GridManager;
}

}  // namespace tandrel

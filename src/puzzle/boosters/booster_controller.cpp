/*
 * Runs the hint and shuffle boosters: what their buttons show, what a click does, and what is
 * stored and reported. BoosterOf gathers all that differs between the two into one record, so the
 * methods below it follow one path for both. Refresh sets the buttons from the level and the
 * stored values. A click then reads its case back from the button's badge, so Refresh has to run
 * before clicks can be judged rightly.
 */
#include "puzzle/boosters/booster_controller.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/boosters/booster_button_ui.h"
#include "puzzle/boosters/hint_choice.h"
#include "puzzle/level/game_manager.h"
#include "puzzle/level/level_manager.h"
#include "services/analytics/level_events.h"
#include "services/firebase_manager.h"
#include "ui/level/game_play_screen.h"
#include "ui/popups/booster_purchase_popup.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

// Gathers the tiles that still hide their category, lets ChooseHint pick among them and marks the
// picked cells. False means that there was nothing to pick from, and the caller then charges
// nothing.
bool UseBoosterHint() {
  const GridManager& board = *ReferenceHolder::GridManager;
  std::vector<PlainTile> words;
  // The order matters: when no pair faces each other, ChooseHint takes the first pair in the list,
  // so the search favours the bottom rows.
  for (const TileController* tile : board.Grid().BottomUp()) {
    if (!tile->IsEmpty() && !tile->IsTileACategory())
      words.push_back({tile->indicies, tile->GetCategoryID()});
  }
  for (const Vec2i cell : ChooseHint(words, board.Grid().Columns(), board.SolidCells(), Random::Shared())) {
    board.Grid().At(cell.x, cell.y).SetHintStatus();
  }
  // ChooseHint returns at least one cell for any list that is not empty, so this also tells
  // whether a tile was marked.
  return !words.empty();
}

bool UseBoosterShuffle() {
  ReferenceHolder::GridManager->OnClickShuffleButton();
  return true;
}

// Only the event type differs between boosters. As a template without state, each instance fits
// the plain function pointer in Booster.
template <typename UsedEvent>
void ReportUse(int remaining, bool isFree) {
  const GameManager& game = *ReferenceHolder::GameManager;
  FirebaseManager::SendEvent(UsedEvent{game.EventLevelNo(), game.LevelName(), remaining, isFree});
}

// All that sets one booster apart from the other. It is built afresh for each call and refers to
// the button on the screen, so it should not be kept beyond that.
struct Booster {
  BoosterButtonUI& button;
  int unlockLevel;
  StoredInt count;
  StoredInt wasOfferedFree;
  // On the button after the free use, when none is left.
  const char* emptyTextAfterFreeUse;
  // Tells whether there was anything to do.
  bool (*use)();
  void (*reportUse)(int remaining, bool isFree);
};

// Needs the game play screen to exist, since the button is taken from its view. The values follow
// the order of Booster's fields, so a new field needs its place in both lists.
Booster BoosterOf(BoosterType type) {
  using namespace PersistenceManager;
  const GamePlayScreen::View& screen = GamePlayScreen::Instance()->view;
  if (type == BoosterType::hint) {
    return {screen.boosterHintButton,
            LevelManager::kHintBoosterLevel,
            BoosterHintCount,
            FirstHintIntroductionSeen,
            "+1",
            UseBoosterHint,
            ReportUse<HintUsedAnalyticsEvent>};
  }
  return {screen.boosterShuffleButton,
          LevelManager::kShuffleBoosterLevel,
          BoosterShuffleCount,
          FirstShuffleIntroductionSeen,
          "",
          UseBoosterShuffle,
          ReportUse<ShuffleUsedAnalyticsEvent>};
}

void SendBoosterFailedFirebaseEvent(BoosterFailedState state, BoosterType type) {
  const GameManager& game = *ReferenceHolder::GameManager;
  FirebaseManager::SendEvent(
      BoosterNotAvailableAnalyticsEvent{game.EventLevelNo(), game.LevelName(), state, type});
}

}  // namespace

void BoosterController::Refresh() {
  const int level = ReferenceHolder::LevelManager->GetCurrentLevelId();
  for (const BoosterType type : {BoosterType::hint, BoosterType::shuffle}) {
    const Booster booster = BoosterOf(type);
    // Take an unlock level of 5: level 4 locks the button, the first Refresh at level 5 makes it
    // free, and a later one at level 5, or any at level 6, shows the stored count.
    if (level < booster.unlockLevel) {
      booster.button.LockBooster();
    } else if (level == booster.unlockLevel && booster.wasOfferedFree.Get() == 0) {
      booster.button.SetBoosterFree();
      // Stored when the offer is shown, not when it is used, so the next Refresh at this level no
      // longer offers it.
      booster.wasOfferedFree.Set(1);
    } else {
      // Clears a lock left from an earlier level. Without this, SetBoosterText would see the lock
      // and return early.
      booster.button.SetDefaultStatus();
      booster.button.SetBoosterText(booster.count.Get());
    }
  }
}

// The count is stored even if the button is locked, though the badge then stays a lock. On a free
// button the count replaces the free badge, and with it the free use.
void BoosterController::SetBoosterCount(BoosterType type, int count) {
  const Booster booster = BoosterOf(type);
  booster.count.Set(count);
  booster.button.SetBoosterText(count);
}

void BoosterController::ShowStoredCounts() {
  for (const BoosterType type : {BoosterType::hint, BoosterType::shuffle}) {
    const Booster booster = BoosterOf(type);
    // Locked buttons need no check here, as SetBoosterText leaves them alone.
    if (!booster.button.IsFree()) booster.button.SetBoosterText(booster.count.Get());
  }
}

// The cases are tried in order: locked, free, none left, then a paid use. Lock and free come
// before the count, so a stored count is not spent while either badge shows.
void BoosterController::OnClicked(BoosterType type) {
  const Booster booster = BoosterOf(type);
  const int count = booster.count.Get();
  if (booster.button.IsLocked()) {
    SendBoosterFailedFirebaseEvent(BoosterFailedState::locked, type);
    GamePlayScreen::ShowNotice(booster.button.GetNode(),
                               fmt::format("Unlocks at\nLevel {}!", booster.unlockLevel));
  } else if (booster.button.IsFree()) {
    booster.use();
    // The count is passed unchanged, as the free use costs nothing. Showing it also takes the free
    // badge away, so the next click goes by the count.
    booster.button.SetBoosterText(count, booster.emptyTextAfterFreeUse);
    booster.reportUse(count, true);
  } else if (count <= 0) {
    TryPurchaseBooster(type);
  } else {
    // A booster in hand acts in play.
    ReferenceHolder::GameManager->gameState = GameState::Play;
    // Pays only after the booster has found something to do: from a count of 3, it stores 2 and
    // reports 2. The shuffle returns true each time, so only the hint can reach the notice below.
    if (booster.use()) {
      SetBoosterCount(type, count - 1);
      booster.reportUse(count - 1, false);
    } else {
      SendBoosterFailedFirebaseEvent(BoosterFailedState::no_hint, type);
      GamePlayScreen::ShowNotice(booster.button.GetNode(), "Nothing\nto Hint!");
    }
  }
}

void BoosterController::TryPurchaseBooster(BoosterType type) {
  // Play stops before the popup opens. In this state HintController starts no idle hints.
  ReferenceHolder::GameManager->gameState = GameState::Stop;
  UIManager& ui = *ReferenceHolder::UIManager;
  StartRoutine(type == BoosterType::hint ? ui.ShowBandPopup<HintPurchasedPopup>()
                                         : ui.ShowBandPopup<ShufflePurchasedPopup>());
}

}  // namespace tandrel

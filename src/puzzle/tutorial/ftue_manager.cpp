/*
 * Runs the introductions that interrupt an ordinary level. An event method starts a coroutine,
 * which stops play, lifts the nodes in question above the overlay's backdrop, shows a bubble and
 * waits for a tap or a move. It then resumes play and calls Finish, which closes the overlay and
 * sends the end event. They all share one overlay with its single bubble, arrow and list of lifted
 * nodes, so two introductions must not overlap.
 */
#include "puzzle/tutorial/ftue_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "foundation/color_helper.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/board/inventory_ui.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/boosters/booster_button_ui.h"
#include "puzzle/hearts/heart_ui.h"
#include "puzzle/level/game_manager.h"
#include "puzzle/tutorial/ftue_overlay.h"
#include "services/analytics/level_events.h"
#include "services/firebase_manager.h"
#include "ui/level/category_info_ui.h"
#include "ui/level/game_play_screen.h"
#include "ui/level/top_bar_ui.h"

namespace tandrel {
namespace {

constexpr float kHeartBubbleY = 1100;
constexpr float kButtonBubbleY = 700;
// A stack lower than this has its bubble above it. Below a stack, the bubble leaves room for the hand.
constexpr float kLowStackY = -1100;
constexpr float kAboveStack = 130;
// A stack at -1200 is low, so its bubble rests at -1200 + 130 = -1070. One at -300 has its bubble
// at -300 - 250 = -550.
constexpr float kBelowStack = -250;
constexpr Vec2 kHandOffset{0, -25};
// Before a tap is taken, so that a hasty one does not dismiss the text unread.
constexpr Seconds kReadingTime = 1s;

// Rich text, in the colour of the stack's category.
std::string CategoryNamePhrase(const TileController& stack) {
  const ColorTypes color = CurrentGame().currentCategoriesData.At(stack.GetCategoryID()).color;
  // The entry found is used directly, so the map has to hold the colour of whichever category is
  // introduced.
  const auto* code =
      std::ranges::find(ColorHelper::colorToHexCodeMap, color, [](const auto& entry) { return entry.first; });
  return fmt::format("<color={}>category name!</color>", code->second);
}

}  // namespace

// Also false where the scene has no manager, so callers need not ask for one first.
bool FTUEManager::IsIntroducing() {
  return Find() && Find()->view.overlay.IsOpen();
}

bool FTUEManager::IsWaitingForTap() {
  return Find() && Find()->view.overlay.IsWaitingForTap();
}

void FTUEManager::SettleInfoIntroduction() {
  const StoredInt& state = PersistenceManager::FirstInfoIntroductionSeen;
  // A stored 0 stays 0, so an introduction that has not begun can still come.
  if (state.Get() == kInfoRunning) state.Set(kInfoDone);
}

template <typename StepEvent>
void FTUEManager::Report(Topic topic) {
  FirebaseManager::SendEvent(
      StepEvent{CurrentGame().EventLevelNo(), topic.step, CurrentGame().LevelName(), topic.type});
}

void FTUEManager::Finish(Topic topic) {
  view.overlay.Close();
  Report<TutorialEndAnalyticsEvent>(topic);
}

void FTUEManager::OnFirstHeartLose() {
  StartRoutine(IntroduceHearts());
}

Task<> FTUEManager::IntroduceHearts() {
  constexpr Topic kTopic{4, "heart"};
  CurrentGame().gameState = GameState::Stop;
  Report<TutorialStartAnalyticsEvent>(kTopic);
  Node& hearts = ReferenceHolder::HeartUI->GetNode();
  view.overlay.Open({&hearts});
  view.overlay.SetTutorialBGStatus(true);
  view.overlay.ShowBubble(
      "Each mistake costs a <b><color=#FF5872>heart!</color></b>\nIf you make 3 mistakes, you will lose.",
      view.heartBubbleOrigin, kHeartBubbleY);
  view.levelCaption.SetActive(false);
  view.overlay.PointAt(hearts, FTUEOverlay::Side::Below);

  co_await Delay(kReadingTime);
  // The wait looks at held input, so a finger still down when the reading time ends counts as the
  // tap.
  co_await view.overlay.WaitForTap();
  CurrentGame().gameState = GameState::Play;
  Finish(kTopic);
  view.levelCaption.SetActive(true);
}

// Leaves play stopped and the overlay open. The calling coroutine has to wait, set the state back
// to Play and call Finish.
void FTUEManager::ExplainButton(Topic topic, Node& button, std::string text) {
  CurrentGame().gameState = GameState::Stop;
  Report<TutorialStartAnalyticsEvent>(topic);
  view.overlay.Open({&button});
  view.overlay.SetTutorialBGStatus(true);
  view.overlay.ShowBubble(std::move(text), view.buttonBubbleOrigin, kButtonBubbleY);
  view.overlay.PointAt(button, FTUEOverlay::Side::Above);
}

void FTUEManager::OnInventoryIntroduced() {
  StartRoutine(IntroduceWordBank());
}

Task<> FTUEManager::IntroduceWordBank() {
  constexpr Topic kTopic{7, "inventory"};
  ExplainButton(kTopic, ReferenceHolder::InventoryUI->GetNode(),
                "Tap your Word Bank to get\nnew words once you have\nsome space!");

  const int wordsLeft = Board().InventoryCount();
  // Taking words is the way on, not a tap: with 12 in the bank it continues at 11 or fewer. The
  // bank must hold at least one word at the start, or the count could not fall.
  co_await WaitUntil([&] { return Board().InventoryCount() < wordsLeft; });
  CurrentGame().gameState = GameState::Play;
  Finish(kTopic);
}

void FTUEManager::OnHintBoosterIntroduced() {
  StartRoutine(IntroduceBooster(
      {6, "hintBooster"}, Hud().view.boosterHintButton.GetNode(),
      "<b><color=#9c70fa>Hint</color></b> reveals categories of the words,\nlet's splash some colors!",
      PersistenceManager::FirstHintIntroductionSeen));
}

void FTUEManager::OnShuffleBoosterIntroduced() {
  StartRoutine(IntroduceBooster(
      {5, "shuffleBooster"}, Hud().view.boosterShuffleButton.GetNode(),
      "<b><color=#5177CA>Shuffle</color></b> jumbles the words on the board,\nlet's mix things up!",
      PersistenceManager::FirstShuffleIntroductionSeen));
}

// The coroutine runs on after its caller has returned, so it owns the topic and the text instead
// of referring to the caller's temporaries.
Task<> FTUEManager::IntroduceBooster(Topic topic, Ref<Node> button, std::string text, StoredInt seen) {
  ExplainButton(topic, *button, std::move(text));
  co_await view.overlay.WaitForTap();
  CurrentGame().gameState = GameState::Play;
  // Stored after the tap, so a run that ends before it does not mark the booster as seen here.
  seen.Set(1);
  Finish(topic);
}

void FTUEManager::OnInfoIntroduced(Node& fakeTile, TileController& realTile) {
  Spawn(IntroduceCategoryName(fakeTile, realTile));
}

// First shows the pill, and then has the player call it up by holding the stack.
Task<> FTUEManager::IntroduceCategoryName(Ref<Node> fakeTile, Ref<TileController> realTile) {
  constexpr Topic kTopic{8, "info"};
  CategoryInfoUI& pill = Hud().view.infoUI;
  TopBarUI& topBar = Hud().view.topBar;
  const std::string phrase = CategoryNamePhrase(*realTile);
  CurrentGame().gameState = GameState::Stop;
  // The link area goes along, because the pill slides out from behind it.
  view.overlay.Open({&pill.Pill(), &topBar.view.linkArea, &*fakeTile});
  co_await Delay(0.28s);

  Report<TutorialStartAnalyticsEvent>(kTopic);
  ExplainStack(*fakeTile, "Here is the " + phrase);
  view.overlay.PointAt(pill.Pill(), FTUEOverlay::Side::Below);
  co_await Delay(kReadingTime);
  co_await view.overlay.WaitForTap();

  pill.CloseTween(0.2s);
  topBar.SetLinkAreaFtueBG(false);
  // Clear and not Close: the blocker stays up and the nodes stay lifted for the second half, and
  // IsIntroducing remains true in between.
  view.overlay.Clear();
  // With the whole grid switched off and the one stack switched back on below, no other tile can
  // start the chain that ends the wait.
  for (TileController* tile : Board().Grid()) tile->SetSelectionColliderStatus(false);
  co_await Delay(0.48s);

  realTile->SetSelectionColliderStatus(true);
  ExplainStack(*fakeTile, "You can always tap and hold\nto see the " + phrase);
  view.overlay.ShowHand(fakeTile->WorldPosition() + kHandOffset);
  co_await Delay(0.7s);
  // Play has to resume before the wait, because the hold being taught is itself a move in the
  // level. The overlay stays open meanwhile.
  CurrentGame().gameState = GameState::Play;
  // Starting a chain also makes the tiles in sight selectable again.
  co_await WaitUntil([] { return !CurrentGame().CurrentSelectedTiles().empty(); });

  topBar.SetLinkAreaFtueBG(false);
  // The copy is still in the overlay's list of lifted nodes. Lowering them later passes over
  // references that have gone empty.
  fakeTile->Destroy();
  Hud().SetTopButtonsStatus(true);
  PersistenceManager::FirstInfoIntroductionSeen.Set(kInfoDone);
  Finish(kTopic);
}

void FTUEManager::ExplainStack(const Node& fakeTile, std::string text) {
  Hud().view.topBar.SetLinkAreaFtueBG(true);
  view.overlay.SetTutorialBGStatus(true);
  const float y = fakeTile.AnchoredPosition().y;
  const bool isLow = y < kLowStackY;
  // The pivot follows the side. Above a low stack the bubble's bottom edge sits at the computed
  // height and the text grows upwards; below a higher one its top edge does and the text grows
  // downwards.
  view.overlay.ShowBubble(std::move(text), view.topAreaHolder, y + (isLow ? kAboveStack : kBelowStack),
                          isLow ? Anchor::Bottom : Anchor::Top);
}

}  // namespace tandrel

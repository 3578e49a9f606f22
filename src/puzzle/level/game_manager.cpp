/*
 * Runs a level from its loading to a win or a failure. Starting one picks the level, builds the
 * board, resets the counters and reports the start. Selected tiles extend or shorten
 * currentSelectedTiles; on release OnFingerUp takes that chain out, judges it, shows the result
 * and frees the tiles, then looks for a win or a stuck board. fingerUpAction carries the verdict
 * between these steps, so their order matters. gameState tells play from a halted level: the
 * endings set it to Stop, and the rewards of an ad set it back to Play.
 */
#include "puzzle/level/game_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/event_system_controller.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "foundation/sound_manager.h"
#include "foundation/vibration_manager.h"
#include "liveops/leaderboard/leaderboard_services.h"
#include "liveops/live_ops_manager.h"
#include "liveops/quests/daily_quests_manager.h"
#include "monetisation/ads/ads_manager.h"
#include "monetisation/ads/video_ads_controller.h"
#include "puzzle/board/category_manager.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/board/tile_effects.h"
#include "puzzle/boosters/booster_controller.h"
#include "puzzle/boosters/hint_controller.h"
#include "puzzle/content/level_data.h"
#include "puzzle/hearts/heart_ui.h"
#include "puzzle/level/game_timer.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/link/draw_line_renderer_manager.h"
#include "puzzle/link/link_ui.h"
#include "puzzle/tutorial/ftue_manager.h"
#include "services/analytics/level_events.h"
#include "services/feedback/rate_us_popup.h"
#include "services/firebase_manager.h"
#include "services/marketing_events_helper.h"
#include "services/notifications/notification_helper.h"
#include "ui/home/home_screen_controller.h"
#include "ui/level/category_info_ui.h"
#include "ui/level/game_play_screen.h"
#include "ui/popups/daily_challenges_time_finished_popup.h"
#include "ui/popups/out_of_lives_popup.h"
#include "ui/popups/shuffle_popup.h"
#include "ui/ui_enums.h"
#include "ui/ui_manager.h"
#include "ui/win/win_screen.h"

namespace tandrel {
namespace {

constexpr int kNoCategory = -1;
// WinSequence waits twice this long, 1.2s, before it clears the board.
constexpr Seconds kCategoryCompletedEffectDuration = 0.6s;
// How long the link bar and the category pill go on showing a released chain.
constexpr Seconds kMergeLinger = 0.6s;
constexpr Seconds kWrongLinkLinger = 0.35s;
constexpr Seconds kSingleTileLinger = 0.25s;
// How long the player is left to think after a move, before an idle hint.
constexpr Seconds kThinkingTime = 6s;
// Handed to the countdown as a positive number, which costs the player time; the category bonus is
// handed over negated and gives time back.
constexpr int kWrongLinkSeconds = 10;
constexpr int kCategoryBonusSeconds = 10;
constexpr int kWordBankIntroductionLevel = 31;

HintController& Hints() {
  return *HintController::Instance();
}

HealthController& Health() {
  return *HealthController::Instance();
}

// Compares each tile with the first, so a single tile would count as a match; Judge deals with
// that case beforehand.
bool IsMatch(const GameManager::Chain& chain) {
  return std::ranges::all_of(chain, [&](const TileController* tile) {
    return tile->GetCategoryID() == chain.front()->GetCategoryID();
  });
}

bool IsMerge(FingerUpAction action) {
  return action == FingerUpAction::correctLink || action == FingerUpAction::categoryCompleted;
}

// A tile that stands for a category is written as its number, any other as its word id, in the
// order they were linked.
std::string FailLinkText(const GameManager::Chain& chain) {
  std::string text;
  for (const TileController* tile : chain) {
    if (!text.empty()) text += ", ";
    text += tile->IsTileACategory() ? std::to_string(tile->GetCategoryID()) : tile->Data().wordId;
  }
  return text;
}

}  // namespace

GameManager::GameManager() : currentColor(TileController::DefaultColor()) {
  ReferenceHolder::GameManager = *this;
}

GameTimer& GameManager::Timer() const {
  return *GetNode().Get<GameTimer>();
}

BoosterController& GameManager::Boosters() const {
  return *GetNode().Get<BoosterController>();
}

// Starting a level.

void GameManager::Awake() {
  // A tutorial returns before the subscriptions, so a watched ad gives no heart or time there.
  if (IsTutorial()) return;
  AdsManager::HeartRewardedWatched.Subscribe(*this, &GameManager::AddHeart);
  AdsManager::DailyChallengesRewardedWatched.Subscribe(*this, &GameManager::AddDailyChallengesDuration);
  NotificationHelper::TrySendNotificationEvent();
}

void GameManager::StartGame() {
  LevelManager& levels = *ReferenceHolder::LevelManager;
  // The kind and number of the level are set before StartLevel, because SetInitialParameters reads
  // isDailyLevel to decide whether hearts are shown.
  isDailyLevel = false;
  levelNo = levels.GetCurrentLevelId();
  if (!StartLevel(levels.LoadLevelData(levelNo), "Level " + std::to_string(levelNo))) return;

  // Sent only once the board stands, so an abandoned level reports no start.
  FirebaseManager::SendEvent(
      LevelStartAnalyticsEvent{levelNo, levelStartTrigger, levelName, currentCategoriesData.StartGoal()});
  MarketingEventsHelper::AddScore(MarketingCounter::LevelStart, 1);
  levels.CheckLevelEvents();
}

void GameManager::StartDailyChallengesGame(DateTime date) {
  LevelManager& levels = *ReferenceHolder::LevelManager;
  dailyLevelDate = date;
  isDailyLevel = true;
  levelNo = levels.GetDailyLevelId(date);
  const LevelData& level = levels.LoadDailyLevelData(levelNo);
  if (!StartLevel(level, date.ToString("MMMM dd"))) return;

  FirebaseManager::SendEvent(DailyLevelStartAnalyticsEvent{EventLevelNo(), levelStartTrigger, levelName, date,
                                                           level.properties.time,
                                                           currentCategoriesData.StartGoal()});
}

bool GameManager::StartLevel(const LevelData& level, std::string title) {
  levelName = level.properties.levelName;
  levelTitle = std::move(title);
  Hud().SetLevelText(levelTitle);
  Hud().RefreshPositions();
  // Stopped before the old board is replaced, so that no hint runs on into the new one.
  Hints().StopHintSequence();
  if (!BuildBoard(level)) {
    AbandonLevel();
    return false;
  }
  SetInitialParameters();
  return true;
}

bool GameManager::BuildBoard(const LevelData& level) {
  // A chain still held from the last board is let go first, while its tiles can still be
  // disconnected. TakeChain sets the action to noMatch, so ReleaseChain also copes with an empty
  // chain.
  ReleaseChain(TakeChain());
  ClearDictionary();
  // A failure inside gives false, on which StartLevel abandons the level instead of letting play
  // begin on a half-built board.
  return RunGuarded("the building of a board", [&] {
    ReferenceHolder::CategoryManager->Init(level);
    Board().InitGrid(level);
  });
}

void GameManager::AbandonLevel() {
  gameState = GameState::Stop;
  ClearDictionary();
  Ui().SpawnFloatingText({0, 0}, "This level can't be loaded.", 46);
  HomeScreenController::Instance()->GamePanelToHome(BackToHomeTrigger::level_end, false);
}

void GameManager::SetInitialParameters() {
  Boosters().Refresh();
  Timer().ResetAndStartGameplayTimer();
  Health().ResetHealth();
  // A daily level is played against the countdown, so its hearts are reset but not shown.
  if (!isDailyLevel) ReferenceHolder::HeartUI->InitHearts();
  egoHeart = egoTime = currentStarCount = 0;
  lastFailLink.clear();
  fingerUpAction = FingerUpAction::empty;
}

// Drawing a chain.

void GameManager::OnTileSelected(TileController& tile) {
  // With A, B and C linked, selecting A again cuts the chain back to A, while selecting C, its
  // end, changes nothing.
  if (std::ranges::count(currentSelectedTiles, &tile) == 0) {
    AddTile(tile);
  } else if (&tile != currentSelectedTiles.back()) {
    CutChainBackTo(tile);
  }
}

void GameManager::AddTile(TileController& tile) {
  Chain& chain = currentSelectedTiles;
  const Color neutral = TileController::DefaultColor();
  // Has to be read before the push, after which the back of the chain is the new tile.
  const bool wasNeutral = !chain.empty() && chain.back()->GetOutlineColor() == neutral;
  chain.push_back(&tile);
  if (tile.IsTileACategory()) OpenInfoUI(tile);

  // The first tile that shows its category colours the whole chain; a later one, only what follows it.
  const Color prevColor = currentColor;
  if (tile.GetOutlineColor() != neutral) currentColor = tile.GetOutlineColor();
  if (wasNeutral) PaintChain();

  ReferenceHolder::LinkUI->AddNode(tile, currentColor);
  tile.ConnectToLink(currentColor);
  tile.PunchEffect();
  OnChainChanged();
  // The new stretch of line takes the colour in force before this tile. In a chain of a plain
  // word, a blue stack and a green stack, blue paints the first two and the line on to the third,
  // and green holds from there.
  ReferenceHolder::LineRendererManager->ConnectLineRenderer(prevColor == neutral ? currentColor : prevColor,
                                                            chain, false);
}

void GameManager::CutChainBackTo(TileController& tile) {
  Chain& chain = currentSelectedTiles;
  // The line renderer is given the chain while it still holds the tiles that are about to go.
  ReferenceHolder::LineRendererManager->DisconnectLineRenderer(tile, chain);
  // The tile must be in the chain, as OnTileSelected has checked; otherwise the loop would empty
  // the chain and read past it. One link bar node goes with each tile, matching the one that
  // AddTile added.
  for (; chain.back() != &tile; chain.pop_back()) {
    chain.back()->DisconnectFromLink();
    ReferenceHolder::LinkUI->RemoveNode();
  }
  OnChainChanged();

  // Searches from the end for the last tile left that shows its category, since that is the one
  // the pill should name.
  const auto shown =
      std::find_if(chain.rbegin(), chain.rend(), std::mem_fn(&TileController::IsTileACategory));
  if (shown != chain.rend()) {
    // The colour comes from the new end of the chain, not from the tile found, so that the next
    // tile continues what is drawn there.
    currentColor = tile.GetOutlineColor();
    if ((*shown)->GetCategoryID() != currentCategoryID) OpenInfoUI(**shown);
    return;
  }
  // No tile left shows a category, so the chain goes back to neutral, and the pill closes at once
  // if it was opened for one of the tiles removed.
  currentColor = TileController::DefaultColor();
  PaintChain();
  if (std::exchange(currentCategoryID, kNoCategory) != kNoCategory) Hud().view.infoUI.CloseTween(0s);
}

void GameManager::OnChainChanged() {
  SoundManager::Instance()->PlaySound(SoundManager::LinkClip(static_cast<int>(currentSelectedTiles.size())));
  MakeAllTilesSelectable();
  Board().OnObjectSelected(*currentSelectedTiles.back());
}

void GameManager::MakeAllTilesSelectable() {
  if (IsTutorial()) return;
  for (TileController* tile : Board().Grid()) tile->ProcessSelectable();
}

void GameManager::PaintChain() {
  for (TileController* tile : currentSelectedTiles) tile->SetOutlineColor(currentColor);
  ReferenceHolder::LineRendererManager->SetLineColor(currentColor);
  ReferenceHolder::LinkUI->SetBackgroundColor(currentColor);
}

void GameManager::OpenInfoUI(const TileController& tile) {
  Hud().view.infoUI.OpenTween(tile);
  currentCategoryID = tile.GetCategoryID();
}

void GameManager::CloseInfoUI() {
  CategoryInfoUI& pill = Hud().view.infoUI;
  if (!pill.IsOpen()) return;
  const bool isWrong = fingerUpAction == FingerUpAction::wrongLink;
  // The delay depends on the verdict, so this has to run after Judge: 0.6s after a merge, 0.35s
  // after a wrong link, and none after a single tile.
  pill.CloseTween(IsMerge(fingerUpAction) ? kMergeLinger : isWrong ? kWrongLinkLinger : 0s);
}

// Judging a release.

void GameManager::OnFingerUp() {
  // Closing a popup at home also resumes play, with no level to judge.
  if (!Board().Grid()) return;

  // The member is emptied here, and the steps below share this copy.
  const Chain chain = TakeChain();
  // A tap beside the tiles only brings back a hint that the finger interrupted.
  if (chain.empty()) {
    if (Hints().WasMergeHintInterrupted()) Hints().MergeHint(1s);
    return;
  }
  Judge(chain);
  PresentResult(chain);
  ReleaseChain(chain);

  if (fingerUpAction == FingerUpAction::categoryCompleted) {
    if (ReferenceHolder::CategoryManager->CompletedCategoryCount() == currentCategoriesData.Count()) {
      // The win is booked before WinSequence starts, because that one waits and may end early for
      // an ad.
      RecordWin();
      Ui().GetPopup<RateUsPopup>()->CheckAndShowRateUs(ReferenceHolder::LevelManager->GetCurrentLevelId());
      WonLevel();
      return;
    }
    if (isDailyLevel && FirebaseManager::Instance()->RemoteConfig().addTimeActive) {
      Hud().SetDailyChallengesRemainingTime(-kCategoryBonusSeconds);
      Hud().view.effects.PlayFloatingTimeAnimation(*chain.back(), false);
    }
  }
  // Runs after a single tile or a wrong link too, but not after the winning release, which has
  // returned above.
  CheckForStuckBoard();
  for (TileController* tile : Board().Grid()) tile->SetColliderSizeLarger();
}

GameManager::Chain GameManager::TakeChain() {
  // This verdict stands for an empty chain and a single tile, as Judge replaces it only for longer
  // chains.
  fingerUpAction = FingerUpAction::noMatch;
  return std::exchange(currentSelectedTiles, {});
}

void GameManager::Judge(const Chain& chain) {
  if (chain.size() == 1) {
    Hints().MergeHint(kThinkingTime);
  } else if (IsMatch(chain)) {
    // Set before the merge: afterwards it would overwrite a categoryCompleted that was set during
    // it, and OnFingerUp would miss the win.
    fingerUpAction = FingerUpAction::correctLink;
    OnSuccessfulMatch(chain);
  } else {
    fingerUpAction = FingerUpAction::wrongLink;
    OnWrongLink(chain);
  }
}

void GameManager::OnSuccessfulMatch(const Chain& chain) {
  // Asked before the merge, which frees cells for the word bank. Later, a bank emptied by its last
  // draw would fail the count test and leave the introduction open.
  CheckInventoryTutorial();
  // Counted while the chain is still separate tiles. Three star tiles give 3 stars, or 6 in prime
  // time.
  const auto starTiles = static_cast<int>(std::ranges::count_if(chain, &TileController::IsStarTile));
  const int stars = LiveOpsManager::IsPrimeTime() ? 2 * starTiles : starTiles;
  currentStarCount += stars;
  if (stars > 0) Hud().view.effects.OnStarEarned(*chain.back(), stars);
  MergeChain(chain);
  Hints().MergeHint(kThinkingTime);
}

// The last tile of the chain becomes the stack and the others are hidden. Tiles worth 3, 1 and 1
// leave one stack worth 5.
void GameManager::MergeChain(const Chain& chain) {
  TileController& stack = *chain.back();
  int total = 0;
  for (TileController* tile : chain) {
    total += tile->Value();
    tile->GetNode().SetActive(tile == &stack);
  }
  stack.PunchEffect();
  stack.SetAsStacked(total);
  // Assigned, not added: the value of a stack in the chain already includes what was merged into
  // it before, and adding would count that twice.
  currentCategoriesData.At(stack.GetCategoryID()).merged = total;
}

void GameManager::OnWrongLink(const Chain& chain) {
  // Kept beyond this event, because the event for the end of a normal level reports the last wrong
  // link as well.
  lastFailLink = FailLinkText(chain);
  FirebaseManager::SendEvent(
      WrongLinkAnalyticsEvent{EventLevelNo(), levelName, lastFailLink, currentCategoriesData.ProgressGoal(),
                              Health().CurrentHealth() - 1, Hud().DailyRemainingTime()});
  if (isDailyLevel) {
    Hud().SetDailyChallengesRemainingTime(kWrongLinkSeconds);
    Hud().view.effects.PlayFloatingTimeAnimation(*chain.back(), true);
  } else {
    LoseHeart(*chain.back());
  }
}

void GameManager::LoseHeart(const TileController& lastTile) {
  PlaySound(SoundType::LinkIncorrect);
  Seconds delay = 0s;
  // The first heart ever lost is explained to the player, and breaks only after the delay that the
  // explanation needs.
  if (PersistenceManager::FirstHeartLose.Get() == 0) {
    PersistenceManager::FirstHeartLose.Set(1);
    FTUEManager::Instance()->OnFirstHeartLose();
    delay = FTUEManager::kHeartLoseDelay;
  }
  Hud().view.effects.PlayHeartLoss(lastTile).OnComplete([] { Hints().MergeHint(kThinkingTime); });
  // The count falls in a delayed call, and CheckForStuckBoard, which runs later in the same
  // release, relies on still seeing the old number.
  DelayedCall(*this, delay, [] { Health().DecreaseHealth(); });
}

void GameManager::PresentResult(const Chain& chain) {
  if (fingerUpAction == FingerUpAction::wrongLink) {
    for (TileController* tile : chain) tile->Shake();
  } else if (IsMerge(fingerUpAction)) {
    TileController& stack = *chain.back();
    PlaySound(stack.IsCompleted() ? SoundType::LinkCompleted : SoundType::LinkMerged);
    // CheckInfoTutorial also starts the introduction, so it is asked only for a stack that is not
    // completed yet.
    const bool isIntroducing = !stack.IsCompleted() && CheckInfoTutorial(stack);
    // A pill that is still open on the last release's category would misname this one.
    const CategoryInfoUI& pill = Hud().view.infoUI;
    if (isIntroducing || !pill.IsOpen() || pill.ShownCategory() != stack.GetCategoryID()) OpenInfoUI(stack);
  }
  // While the introduction is running the pill has to stay open, as it is what the player is being
  // shown.
  if (PersistenceManager::FirstInfoIntroductionSeen.Get() != FTUEManager::kInfoRunning) CloseInfoUI();
}

void GameManager::CheckInventoryTutorial() {
  if (isDailyLevel || levelNo != kWordBankIntroductionLevel) return;
  // Only a draw from the bank ends the introduction.
  if (PersistenceManager::FirstInventorySeen.Get() != 0 || Board().InventoryCount() == 0) return;
  PersistenceManager::FirstInventorySeen.Set(1);
  FTUEManager::Instance()->OnInventoryIntroduced();
}

bool GameManager::CheckInfoTutorial(TileController& stack) {
  // The stored value is 0 until the introduction starts, so this gives true at most once and never
  // while another introduction is on.
  if (PersistenceManager::FirstInfoIntroductionSeen.Get() != 0 || FTUEManager::IsIntroducing()) return false;
  PersistenceManager::FirstInfoIntroductionSeen.Set(FTUEManager::kInfoRunning);
  Hud().SetTopButtonsStatus(false);
  // Needs the stack's node in the link bar, so PresentResult has to run before ReleaseChain
  // removes the nodes.
  FTUEManager::Instance()->OnInfoIntroduced(ReferenceHolder::LinkUI->SpecialNode(stack), stack);
  // OnSuccessfulMatch has just scheduled an idle hint, which would otherwise appear in the middle
  // of the introduction.
  Hints().StopHintSequence();
  return true;
}

void GameManager::ReleaseChain(const Chain& chain) {
  LinkUI& bar = *ReferenceHolder::LinkUI;
  const bool isWrong = fingerUpAction == FingerUpAction::wrongLink;
  // The nodes of a wrong chain stay for 0.35s and that of a single tile for 0.25s, so the player
  // can see what was released; after a merge they go at once to make room for the match animation.
  bar.RemoveAllNodes(isWrong, isWrong ? kWrongLinkLinger : chain.size() == 1 ? kSingleTileLinger : 0s);
  if (IsMerge(fingerUpAction)) bar.AnimateNewMatchFound(*chain.back(), chain.back()->GetOutlineColor());

  MakeAllTilesSelectable();
  for (TileController* tile : chain) tile->DisconnectFromLink();
  ReferenceHolder::LineRendererManager->ResetLineRenderer();
  currentCategoryID = kNoCategory;
  currentColor = TileController::DefaultColor();
}

void GameManager::CheckForStuckBoard() {
  // The free shuffle would resume a level whose last heart is about to break.
  if (fingerUpAction == FingerUpAction::wrongLink && Health().CurrentHealth() == 1) return;

  // Words in the bank with a potential move only bring a hint. With an empty bank, or no such
  // move, the board needs a valid move of its own, or play halts for a shuffle. Asking for
  // GameState::Play keeps that popup from opening over a level that has already ended.
  if (Board().InventoryCount() > 0 && Board().IsTherePotentialMove()) {
    if (!Hints().IsInventoryHintAnimationPlaying()) Hints().InventoryHint(1s);
  } else if (!Board().IsThereValidMove() && gameState == GameState::Play) {
    FailedNoMoreMove();
  }
}

// Ending a level.

void GameManager::RecordWin() {
  // Stopped at once, so that a daily countdown running out during the win is ignored by
  // FailedDailyTimeFinished.
  gameState = GameState::Stop;
  if (isDailyLevel) {
    ReferenceHolder::LevelManager->dailyChallengesProgress.AddToCompletedDates(dailyLevelDate);
    onDailyLevelCompleted();
  } else {
    // PlayerLevel now points at the next level, while levelNo still names the one just won, which
    // is what the win screen and the event are given.
    PersistenceManager::PlayerLevel.Add(1);
    WinScreen::ExpectWin(levelNo);
  }
  SendLevelEndFirebaseEvent(LevelStatus::win);
}

void GameManager::WonLevel() {
  Spawn(WinSequence());
}

Task<> GameManager::WinSequence() {
  Hints().StopHintSequence();
  // Lives as long as the coroutine, so input stays blocked through the wait and is released on
  // each way out.
  const InputBlock block;
  if (!*AdsManager::isComingFromAds) co_await Delay(2 * kCategoryCompletedEffectDuration);
  // An ad that takes over ends the sequence here. A later run with isComingFromAds set skips the
  // wait, and since the level was counted in RecordWin, running this again does not raise it
  // twice.
  if (VideoAdsController::InterruptsFlow(InterstitialTrigger::level_win)) co_return;

  gameState = GameState::Stop;
  PlaySound(SoundType::LevelWin);
  VibrationManager::Instance()->Success();
  Hints().StopHintSequence();
  ClearDictionary();
  Board().ClearGrid();
  Spawn(LeaderboardLevelService::UpdatePlayerLevel(PersistenceManager::PlayerLevel.Get()));
  StarHuntOps::CurrentStarCount.Set(currentStarCount);

  HomeScreenController& panels = *HomeScreenController::Instance();
  if (isDailyLevel) {
    panels.GamePanelToDailyChallengeScreen();
  } else {
    panels.GamePanelToSuccessPanel();
  }
  // Comes last, so a run that was cut short by an ad does not count the win.
  DailyQuestsManager::CountWin();
}

void GameManager::HaltPlay() {
  gameState = GameState::Stop;
  Hints().StopHintSequence();
  Hud().SetInteractableBoosterButtons(false);
}

void GameManager::FailLevel() {
  HaltPlay();
  SendLevelEndFirebaseEvent(LevelStatus::fail);
  PlaySound(SoundType::LevelFail);
}

void GameManager::FailedOutOfLives() {
  PersistenceManager::IsFirstTry.Set(0);
  FailLevel();
  ReferenceHolder::HeartUI->KillAllHeart();
  StartRoutine(Ui().ShowBandPopup<OutOfLivesPopup>());
}

void GameManager::FailedDailyTimeFinished() {
  // Time may run out when the level is already won or halted, and must not fail it then.
  if (gameState == GameState::Stop) return;
  FailLevel();
  StartRoutine(Ui().ShowBandPopup<DailyChallengesTimeFinishedPopup>());
}

void GameManager::FailedNoMoreMove() {
  // The level is only halted, so no end event is sent here, unlike in FailLevel.
  PersistenceManager::IsFirstTry.Set(0);
  HaltPlay();
  StartRoutine(Ui().ShowPopup<ShufflePopup>());
}

void GameManager::AddHeart() {
  if (!isDailyLevel) Health().IncreaseHealth();
  FirebaseManager::SendEvent(EgoPurchaseAnalyticsEvent{Ego::ad});
  Ui().GetPopup<OutOfLivesPopup>()->HideBandPopupAfterAd();
  // Counted before the timer is reset, which wipes the time elapsed so far. A later end event
  // therefore measures from this point on.
  DailyQuestsManager::CountPlayTime();
  Timer().ResetAndStartGameplayTimer();
  ++egoHeart;
  Hud().SetInteractableBoosterButtons(true);
  gameState = GameState::Play;
}

void GameManager::RefillHealth() {
  Health().RefillHealth();
}

void GameManager::AddDailyChallengesDuration(int duration) {
  ++egoTime;
  Spawn(ResumeWithTime(duration));
}

Task<> GameManager::ResumeWithTime(int duration) {
  // Play would resume beneath a sheet that was opened while the popup leaves.
  const InputBlock block;
  co_await Ui().GetPopup<DailyChallengesTimeFinishedPopup>()->HideBandPopup(true);
  Hud().SetInteractableBoosterButtons(true);
  Hud().SetDailyChallengesTimer(duration);
  // Play returns only after the new countdown is set; FailedDailyTimeFinished would no longer
  // ignore the one that has run out.
  gameState = GameState::Play;
}

// A level continued after an ad can send more than one of these. A fail before the first ad
// reports 0 in egoHeart or egoTime, and a win after it reports 1.
void GameManager::SendLevelEndFirebaseEvent(LevelStatus status) {
  const std::string goal = currentCategoriesData.ProgressGoal();
  const int timeToBeat = Timer().GetElapsedTimeInSeconds();
  if (isDailyLevel) {
    FirebaseManager::SendEvent(DailyLevelEndAnalyticsEvent{EventLevelNo(), levelName, dailyLevelDate,
                                                           Hud().DailyRemainingTime(), egoTime, timeToBeat,
                                                           status, goal});
  } else {
    FirebaseManager::SendEvent(
        LevelEndAnalyticsEvent{levelNo, levelName, lastFailLink, goal, egoHeart, status, timeToBeat});
  }
}

GameManager& CurrentGame() {
  return *ReferenceHolder::GameManager;
}

}  // namespace tandrel

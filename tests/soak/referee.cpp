/*
 * Judges a running game from the scene tree, the global managers and the stored counts. The frame
 * check compares a level's present moment with the one kept from the call before, while the move
 * check reads the log and the stored counts and notes what has been on show. The search for an
 * obstacle keeps no state: it sets one Sight against the live managers, so the two must belong to
 * the same moment. It works down from what lies on top to the level or home, and the first
 * obstacle found is the answer.
 */
#include "soak/referee.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/scene/scene_tree.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "liveops/star_hunt/star_hunt_ops.h"
#include "platform/ads/full_screen_ad.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/hearts/health_controller.h"
#include "puzzle/level/game_manager.h"
#include "puzzle/tutorial/ftue_manager.h"
#include "ui/base_popup.h"
#include "ui/level/game_play_screen.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

// Each asks what is to become of the level.
constexpr std::string_view kLevelPopups[]{"QuitPopup", "OutOfLivesPopup", "DailyChallengesTimeFinishedPopup",
                                          "HintPurchasedPopup", "ShufflePurchasedPopup"};

void Require(bool holds, std::string_view fault) {
  if (!holds) throw std::runtime_error(std::string(fault));
}

bool IsAdShowing() {
  return !SceneTree::Current().PersistentRoot().GetAll<FullScreenAd>().empty();
}

bool IsPopupOpen() {
  return ReferenceHolder::UIManager && ReferenceHolder::UIManager->IsPopupOpen();
}

bool HasAnyButton(const Sight& sight, std::initializer_list<std::string_view> names) {
  return std::ranges::any_of(names, [&](std::string_view name) { return sight.HasButton(name); });
}

// An empty answer means that the player can go on. A board without a selectable tile still passes
// while the word bank's button is in reach.
std::string FindObstacleOnBoard(const Sight& sight) {
  if (sight.state != "Play") return "the level is stopped, with nothing to answer";
  const bool hasSelectable = std::ranges::any_of(sight.tiles, &Sight::Tile::selectable);
  return hasSelectable || sight.HasButton("word-bank") ? "" : "no tile can be selected";
}

std::string FindObstacleInLevel(const Sight& sight) {
  // An introduction may hide the usual buttons, so the checks further down are left out while one
  // runs. A tap it waits for, or any button in reach, is a way on; failing both, the board itself
  // must offer one.
  if (FTUEManager::IsIntroducing())
    return FTUEManager::IsWaitingForTap() || !sight.buttons.empty() ? "" : FindObstacleOnBoard(sight);
  if (std::string obstacle = FindObstacleOnBoard(sight); !obstacle.empty()) return obstacle;
  if (HealthController::Instance()->CurrentHealth() == 0) return "the level goes on without a heart";
  if (ReferenceHolder::GameManager->IsDailyLevel() && GamePlayScreen::Instance()->DailyRemainingTime() == 0)
    return "the level goes on without time";
  if (sight.HasButton("play") || sight.HasButton("next")) return "another screen shows beside the level";
  for (const char* name : {"settings", "hint", "shuffle"}) {
    if (!sight.HasButton(name)) return fmt::format("the level's \"{}\" button is out of reach", name);
  }
  return {};
}

// Or on the win screen.
std::string FindObstacleAtHome(const Sight& sight) {
  // Either button is enough to go on, so the checks of the home screen don't apply.
  if (HasAnyButton(sight, {"next", "close"})) return {};
  if (sight.HasText("AD")) return "the banner shows at home";
  // One of the two is enough to recognise home, so that the loop below can name the other if it is
  // missing. With neither in reach this counts as another tab, which needs only its way back.
  const bool isHome = HasAnyButton(sight, {"play", "settings"});
  if (!isHome) return sight.HasButton("tab-home") ? "" : "there is no way home";
  for (const char* name : {"play", "settings", "shop", "tab-daily", "tab-leaderboard"}) {
    if (!sight.HasButton(name)) return fmt::format("the home screen's \"{}\" button is out of reach", name);
  }
  if (!sight.HasText(fmt::format("Level {}", PersistenceManager::PlayerLevel.Get())))
    return "home shows another level";
  return {};
}

}  // namespace

void Referee::CheckFrame() {
  if (ReferenceHolder::GameManager && GamePlayScreen::Instance()) {
    CheckLevel();
  } else {
    // Between levels the kept moment is cleared, so the first frame of the next level is compared
    // with an uncovered default and not with the end of the level before.
    Forget();
  }
}

void Referee::CheckLevel() {
  const Moment now{.isCovered = IsPopupOpen() || IsAdShowing(),
                   .playsBeneathPopup = IsPopupOpen() && ReferenceHolder::GridManager->Grid() &&
                                        ReferenceHolder::GameManager->State() == GameState::Play,
                   .chainLength = ReferenceHolder::GameManager->CurrentSelectedTiles().size(),
                   .secondsLeft = GamePlayScreen::Instance()->DailyRemainingTime()};
  // The new moment is stored before the checks, so a throw doesn't leave an older one behind for
  // the next comparison.
  const Moment before = std::exchange(last, now);
  Require(now.secondsLeft >= 0, "the daily clock is below zero");
  // One such frame is let pass; it takes two in a row to break the rule.
  Require(!before.playsBeneathPopup || !now.playsBeneathPopup, "the level is in play beneath a popup");
  // The rules below compare two covered frames. In the frame where a cover comes or goes, a touch
  // or a tick may still have counted rightly.
  if (!before.isCovered || !now.isCovered) return;
  // The chain may shrink or stay under a cover, but not grow. Of the clock, a fall by exactly one
  // second is the sign that it ran: 30 to 29 throws, while 30 to 30, or a jump to another value,
  // passes.
  Require(now.chainLength <= before.chainLength, "the board took a touch beneath a popup or an ad");
  // The last tick opens a popup itself, perhaps in the frame in which another has closed.
  Require(now.secondsLeft == 0 || now.secondsLeft != before.secondsLeft - 1,
          "the daily clock ran beneath a popup or an ad");
}

void Referee::CheckMove() {
  const std::vector<std::string> exceptions = game.log.Lines(LogType::Exception);
  if (!exceptions.empty()) throw std::runtime_error("an exception was logged: " + exceptions.front());
  CheckCounts();
  NoteWhatShows();
}

void Referee::CheckCounts() const {
  using namespace PersistenceManager;
  // Read from the store by key, so what is judged is the saved value. Zero passes and -1 throws.
  for (const StoredInt& count :
       {Coin, BoosterHintCount, BoosterShuffleCount, PlayerLevel, PlayerIQ, DailyGiftRight,
        DailyRewardedRight, DailyChallengesTrophyCount, CompletedLevelsQuestCurrentValue,
        FirstTryWinsQuestCurrentValue, PlayTimeMinutesCurrentValue, StarHuntOps::GiftLevel,
        StarHuntOps::CurrentStarCount, StarHuntOps::SpendStarCount}) {
    if (const int stored = Settings().GetInt(count.key); stored < 0)
      throw std::runtime_error(fmt::format("{} is {}", count.key, stored));
  }
}

void Referee::NoteWhatShows() {
  reached.insert(SceneTree::Current().SceneName());
  for (const BasePopup* popup : SceneTree::Current().SceneRoot().GetAll<BasePopup>()) {
    if (popup->IsLive() && popup->IsVisible()) reached.insert(TypeName(typeid(*popup)));
  }
}

std::string Referee::FindObstacle(const Sight& sight) {
  // An ad lies over all else, so its close button is the one thing asked for. This comes before
  // the test for a loaded game, as does the next, because both can show without a game manager.
  if (IsAdShowing()) return sight.HasButton("close") ? "" : "the ad can't be closed";
  // The consent form, or the store's sheet.
  if (sight.HasButton("accept")) return {};
  if (!ReferenceHolder::GameManager) return "the game is still loading";
  if (!sight.input) return "the input gate is shut";
  // The tutorial is judged by its board alone, before the rules for popups, levels and home, which
  // expect buttons it need not have.
  if (ReferenceHolder::GameManager->IsTutorial()) return FindObstacleOnBoard(sight);

  const UIManager& ui = *ReferenceHolder::UIManager;
  if (IsPopupOpen()) {
    const auto questions =
        std::ranges::count_if(kLevelPopups, [&](std::string_view name) { return sight.HasPopup(name); });
    // A level can ask one question at a time, and elsewhere there is no level to ask about. Two of
    // these popups in a level give 2 > 1, and a single one at home gives 1 > 0; both are faults.
    if (questions > (ui.IsGameScene() ? 1 : 0)) return "a level's popup is out of place";
    if (sight.popups.empty()) return "a popup that can't be seen takes the touches";
    return HasAnyButton(sight, {"close", "continue", "try-again", "submit"}) ? ""
                                                                             : "the popup has no way out";
  }
  // The manager holds no popup open from here on, so one still in sight has been closed without
  // leaving the screen.
  if (!sight.popups.empty()) return "a closed popup is still on show";
  if (ui.BannerHidePanel().Alpha() > 0) return "the screen is dimmed without a popup";
  if (ui.IsGameScene()) return FindObstacleInLevel(sight);
  if (!sight.tiles.empty()) return "the board has outlived its level";
  return FindObstacleAtHome(sight);
}

}  // namespace tandrel

/*
 * Loads the global and the country board, from the server or else from the cache, and hands the
 * selected one to the list. A refresh fetches both and keeps them here, so that a tab switch needs
 * no download. The list gets a copy, on which it puts the player's own name.
 */
#include "liveops/leaderboard/leaderboard_manager.h"

#include "engine/core/enum_name.h"
#include "engine/core/log.h"
#include "engine/task/waits.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "foundation/internet_manager.h"
#include "foundation/persistence_manager.h"
#include "foundation/sound_manager.h"
#include "foundation/vibration_manager.h"
#include "liveops/leaderboard/board_cache.h"
#include "liveops/leaderboard/leaderboard_list.h"
#include "liveops/leaderboard/leaderboard_services.h"
#include "services/firebase_manager.h"

namespace tandrel {
namespace {

using LeaderboardCountryService::GetCountry;

constexpr Seconds kTabSwitchTime = 0.15s;

void FadeTitle(const LeaderboardManager::Tab& tab, bool isActive) {
  Fade(tab.activeText, isActive ? 1 : 0, kTabSwitchTime);
  Fade(tab.passiveText, isActive ? 0 : 1, kTabSwitchTime);
}

}  // namespace

// The list stays empty, and the country tab keeps its scene title, until the first refresh ends.
void LeaderboardManager::Start() {
  // Away from home there is no need: every way back refreshes.
  InternetManager::InternetIsBack.Subscribe(*this, [this] {
    if (view.list.IsLive()) RefreshLeaderboard();
  });
  RefreshLeaderboard();
}

Task<> LeaderboardManager::RefreshLeaderboardAsync() {
  // The order matters: the uploaded record and the second board both need the country, and the
  // upload ends before the boards are asked for. A failed upload does not stop the refresh, but a
  // cancelled one does.
  co_await LeaderboardCountryService::SetCountryAsync();
  co_await LeaderboardLevelService::UpdatePlayerLevel(PersistenceManager::PlayerLevel.Get());
  globalCardsData = co_await GetLeaderboardCardsAsync(std::string(BoardCache::kGlobal));
  localCardsData = co_await GetLeaderboardCardsAsync(GetCountry());

  // The tab is read only now, so a switch during the downloads counts.
  ShowSelectedBoard();
  ShowCountryName();
}

// `country` is taken by value so that the coroutine owns it while it is suspended.
Task<CardDataList> LeaderboardManager::GetLeaderboardCardsAsync(std::string country) {
  try {
    if (const auto users =
            co_await FirebaseManager::Instance()->GetLeaderboardUsers(country, cancellationToken)) {
      CardDataList cards;
      for (const FireStoreUser& user : *users) cards.push_back(CardData::Of(user));
      BoardCache::SaveCards(cards, country);
      co_return cards;
    }
  } catch (const std::exception& error) {
    Log::Warning("error occurred while getting leaderboard cards {}", error.what());
  }
  // Reached after an exception and also when the answer holds no users object.
  co_return BoardCache::LoadCards(country);
}

// The two boards kept here are not renamed; FillTheCards puts the stored nickname on the player's
// entries whenever one is shown.
void LeaderboardManager::SetOwnerName(const std::string& updatedName) {
  view.list.SetOwnerName(updatedName);
  BoardCache::SetOwnerName(updatedName);
}

void LeaderboardManager::RefreshOwnRow() {
  view.list.RefreshOwnRow();
}

std::string LeaderboardManager::GetRegion() const {
  return NameOf(region);
}

void LeaderboardManager::SelectTab(Region selected) {
  // A tap on the selected tab makes no sound and leaves the scroll position alone.
  if (region == selected) return;
  region = selected;
  PlaySound(SoundType::ButtonClick);
  VibrationManager::Instance()->Light();

  const bool isGlobal = region == Region::global;
  MoveX(view.selectedButton, (isGlobal ? view.globalTab : view.localTab).markerX, kTabSwitchTime,
        Ease::InOutSine);
  FadeTitle(view.globalTab, isGlobal);
  FadeTitle(view.localTab, !isGlobal);
  ShowSelectedBoard();
  view.list.ScrollToTop();
}

void LeaderboardManager::ShowSelectedBoard() {
  view.list.FillTheCards(region == Region::global ? globalCardsData : localCardsData);
}

void LeaderboardManager::ShowCountryName() {
  view.localTab.activeText.SetText(GetCountry());
  view.localTab.passiveText.SetText(GetCountry());
}

}  // namespace tandrel

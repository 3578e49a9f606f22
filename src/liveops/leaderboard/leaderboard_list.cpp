/*
 * Shows a board as rows that are made as the player scrolls to them. New entries or a new name
 * only mark the rows stale. LateUpdate then compares the rows in view with those of the last
 * frame, hides the ones that left and fills the newcomers, or all of them when stale.
 */
#include "liveops/leaderboard/leaderboard_list.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "liveops/leaderboard/leaderboard_card.h"
#include "liveops/leaderboard/leaderboard_services.h"

namespace tandrel {
namespace {

bool IsOwn(const CardData& entry) {
  return entry.id == LeaderboardIdService::GetLeaderboardId();
}

}  // namespace

void LeaderboardList::FillTheCards(CardDataList cardsData) {
  entries = std::move(cardsData);
  // The board may be older than the name that the player has chosen.
  if (const std::string name = LeaderboardNameService::GetName(); !name.empty()) NameOwnEntries(name);
  areRowsStale = true;
  view.scrollRect.Content().SetHeight(static_cast<float>(entries.size()) * view.rowPitch + view.padding);
}

void LeaderboardList::SetOwnerName(const std::string& name) {
  NameOwnEntries(name);
  areRowsStale = true;
}

void LeaderboardList::NameOwnEntries(const std::string& name) {
  const std::string ownId = LeaderboardIdService::GetLeaderboardId();
  for (CardData& entry : entries) {
    if (entry.id == ownId) entry.name = name;
  }
}

void LeaderboardList::ScrollToTop() {
  view.scrollRect.SetNormalizedPosition(1);
}

void LeaderboardList::LateUpdate() {
  const Rows inView = RowsInView();
  // Each index in `shown` has been through GetLeaderboardCard, so its card exists even when the
  // new board is shorter: `cards` never shrinks.
  for (int index = shown.begin; index < shown.end; ++index) {
    if (!inView.Contains(index)) cards[index]->GetNode().SetActive(false);
  }
  for (int index = inView.begin; index < inView.end; ++index) {
    if (shown.Contains(index) && !areRowsStale) continue;
    GetLeaderboardCard(index).Fill(index + 1, entries[index], IsOwn(entries[index]));
  }
  shown = inView;
  areRowsStale = false;
}

// With a row to spare at the top, for the padding there.
LeaderboardList::Rows LeaderboardList::RowsInView() const {
  // With a pitch of 100, a top of 250 and a height of 500, this gives rows 1 to 7. Clamping covers
  // a pull beyond either end, and an empty board gives no rows.
  const float top = view.scrollRect.Content().AnchoredPosition().y;
  const float bottom = top + view.scrollRect.GetNode().Height();
  const int count = static_cast<int>(entries.size());
  return {std::clamp(static_cast<int>(top / view.rowPitch) - 1, 0, count),
          std::clamp(static_cast<int>(bottom / view.rowPitch) + 1, 0, count)};
}

LeaderboardCard& LeaderboardList::GetLeaderboardCard(int index) {
  if (index >= std::ssize(cards)) cards.resize(index + 1);
  LeaderboardCard*& card = cards[index];
  if (!card) {
    card = &view.cardPrefab(view.scrollRect.Content());
    Node& row = card->GetNode();
    row.SetAnchoredY(row.AnchoredPosition().y - static_cast<float>(index) * view.rowPitch);
    // Set once, as a card keeps its index and so its rank.
    if (index < std::ssize(view.badges)) card->SetBadge(view.badges[index]);
  }
  card->GetNode().SetActive(true);
  return *card;
}

}  // namespace tandrel

/*
 * Fills one row of the leaderboard from a board entry. `Fill` writes the rank to both the plain
 * text and the badge's text, and `SetBadge` decides which of them is seen, so the two can be
 * called in either order.
 */
#include "liveops/leaderboard/leaderboard_card.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/persistence_manager.h"
#include "liveops/leaderboard/card_data.h"
#include "services/firebase_manager.h"

namespace tandrel {
namespace {

// An entry without a name and with the id `x7` shows as `Player-x7`.
std::string NameOf(const CardData& entry) {
  return entry.name.empty() ? "Player-" + entry.id : entry.name;
}

// The board may be older than the player's own IQ.
int IQOf(const CardData& entry, bool isOwn) {
  if (isOwn) return PersistenceManager::PlayerIQ.Get();
  // 0 stands for no IQ in the entry, so the setting's fallback is shown instead.
  return entry.iq == 0 ? PersistenceManager::PlayerIQ.fallback : entry.iq;
}

}  // namespace

void LeaderboardCard::Awake() {
  view.badge.GetNode().SetActive(false);
}

void LeaderboardCard::SetBadge(Sprite sprite) {
  view.badge.sprite = std::move(sprite);
  view.badge.GetNode().SetActive(true);
  // The rank is also in `badgeRank`, so leaving this one on could show it twice.
  view.rank.GetNode().SetActive(false);
}

void LeaderboardCard::Fill(int rank, const CardData& entry, bool isOwn) {
  SetLook(isOwn ? view.ownLook : view.playerLook);
  view.rank.SetText(std::to_string(rank));
  view.badgeRank.SetText(std::to_string(rank));
  view.nickname.SetText(NameOf(entry));
  view.iq.SetText("IQ " + std::to_string(IQOf(entry, isOwn)));
  view.level.SetText(std::to_string(entry.level));
  view.trophyCount.SetText(std::to_string(entry.trophyCount));
  view.trophyBg.GetNode().SetActive(entry.trophyCount != 0);
  view.iq.GetNode().SetActive(FirebaseManager::Instance()->RemoteConfig().isleaderboardIQActive);
}

void LeaderboardCard::SetLook(const Look& look) {
  view.background.SetColor(look.background);
  view.trophyBg.SetColor(look.trophyBg);
  for (Text* text : {&view.rank, &view.nickname, &view.level, &view.trophyCount}) text->SetColor(look.text);
  for (Text* text : {&view.iq, &view.levelText}) text->SetColor(look.caption);
}

}  // namespace tandrel

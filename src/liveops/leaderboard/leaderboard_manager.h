#pragma once

#include <string>

#include "foundation/singleton.h"
#include "liveops/leaderboard/card_data.h"

namespace tandrel {

class LeaderboardList;
class Text;

enum class Region { global, local };

// Keeps the global and the country board up to date, and shows the one whose tab is selected.
class LeaderboardManager : public StaticInstance<LeaderboardManager, Registration::FirstWins> {
 public:
  struct Tab {
    // The title in its two looks, which fade into each other.
    Text& activeText;
    Text& passiveText;
    // Where the marker rests under this tab.
    float markerX;
  };
  struct View {
    LeaderboardList& list;
    Tab globalTab;
    Tab localTab;
    Node& selectedButton;
  };

  explicit LeaderboardManager(View view) : view(view) {}

  // Refreshes may overlap; each fills the list when it ends.
  void RefreshLeaderboard() { Spawn(RefreshLeaderboardAsync()); }
  // Puts a new nickname on the player's row and cached entries.
  void SetOwnerName(const std::string& updatedName);
  // For when the stored IQ has changed.
  void RefreshOwnRow();

  void GlobalClicked() { SelectTab(Region::global); }
  void LocalClicked() { SelectTab(Region::local); }
  // "global" or "local".
  std::string GetRegion() const;

  // The leaderboard's cloud traffic waits under it; it is cancelled when the screen goes.
  CancellationToken GetCancellationToken() const { return cancellationToken; }

 private:
  void Start() override;

  Task<> RefreshLeaderboardAsync();
  // The server's answer, or else the cached board.
  Task<CardDataList> GetLeaderboardCardsAsync(std::string country);

  void SelectTab(Region selected);
  void ShowSelectedBoard();
  void ShowCountryName();

  View view;
  Region region = Region::global;
  CardDataList globalCardsData;
  CardDataList localCardsData;
  CancellationSource cancellationToken;
};

}  // namespace tandrel

#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/object_pool.h"
#include "liveops/leaderboard/card_data.h"

namespace tandrel {

class LeaderboardCard;
class ScrollView;

// The scrolling rows of a board. Row i always shows entry i, but it is made, filled and active only once it
// is in view, so a long board costs a frame no more than a short one.
class LeaderboardList : public Component {
 public:
  struct View {
    ScrollView& scrollRect;
    // Makes the first row; the others lie `rowPitch` apart below it.
    Prefab<LeaderboardCard> cardPrefab;
    float rowPitch;
    // What the content is higher than its rows.
    float padding;
    // For the first three ranks.
    std::array<Sprite, 3> badges;
  };

  explicit LeaderboardList(View view) : view(std::move(view)) {}

  void FillTheCards(CardDataList cardsData);
  // Brings the player's IQ up to date.
  void RefreshOwnRow() { areRowsStale = true; }
  void SetOwnerName(const std::string& name);
  void ScrollToTop();

 private:
  // The indices from `begin` up to, not including, `end`.
  struct Rows {
    int begin = 0;
    int end = 0;

    bool Contains(int index) const { return index >= begin && index < end; }
  };

  void LateUpdate() override;
  void NameOwnEntries(const std::string& name);
  Rows RowsInView() const;
  LeaderboardCard& GetLeaderboardCard(int index);

  View view;
  CardDataList entries;
  std::vector<LeaderboardCard*> cards;
  Rows shown;
  bool areRowsStale = false;
};

}  // namespace tandrel

#pragma once

#include "engine/core/color.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace tandrel {

class Graphic;
class Image;
class Text;
struct CardData;

// One row of a board.
class LeaderboardCard : public Component {
 public:
  struct Look {
    Color background;
    Color text;
    Color caption;
    Color trophyBg;
  };
  struct View {
    Graphic& background;
    Image& badge;
    Text& rank;
    // Takes the place of `rank` on a badge.
    Text& badgeRank;
    Text& nickname;
    Text& iq;
    Text& level;
    Text& levelText;
    // The trophy and its count lie on it.
    Graphic& trophyBg;
    Text& trophyCount;
    Look playerLook;
    Look ownLook;
  };

  explicit LeaderboardCard(View view) : view(view) {}

  void SetBadge(Sprite sprite);
  void Fill(int rank, const CardData& entry, bool isOwn);

 private:
  void Awake() override;
  void SetLook(const Look& look);

  View view;
};

}  // namespace tandrel

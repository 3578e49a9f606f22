#pragma once

#include <string>
#include <vector>

namespace tandrel {

struct FireStoreUser;

// One entry of a board.
struct CardData {
  // Any client may have written the document, so its texts are cut down to one short line.
  static CardData Of(const FireStoreUser& user);

  std::string id;
  std::string name;
  int level = 0;
  int trophyCount = 0;
  // 0 when the player's document has none.
  int iq = 0;

  bool operator==(const CardData&) const = default;
};

// The best player comes first.
using CardDataList = std::vector<CardData>;

}  // namespace tandrel

#pragma once

#include <functional>

#include "play/game.h"

namespace tandrel {

// A player on its way home, with its own hands and at its own pace.
struct Walker {
  // A look at the screen, once what the last step set going has had a moment.
  std::function<Sight()> glance;
  std::function<void(const Sight::Control& button)> tap;
  // Where no button leads home: on with the level, or through whatever else is in the way.
  std::function<void(const Sight& sight)> stepOn;
  // Popups come up at home after a while, and its buttons must have landed: it is reached once its play
  // button has been in reach for this many glances in a row.
  int calmGlances = 2;
  // In game time.
  Seconds patience = 3min;
};

// From wherever the game stands; a level in the way is played on. Tells what home shows once it has come to
// rest, and throws when it gets nowhere.
Sight WalkHome(const Walker& walker);

}  // namespace tandrel

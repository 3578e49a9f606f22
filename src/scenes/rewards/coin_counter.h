#pragma once

#include "scenes/widgets.h"

namespace tandrel {

class CoinAreaController;

struct CoinCounterWidget : ButtonWidget {
  CoinAreaController& counter;
};

// The coin counter with its green plus, a button named "shop", in the top left corner of its parent.
CoinCounterWidget AddCoinCounter(Node& parent);
// The same without the button, in the same corner, for a popup whose counter only shows the coins.
CoinAreaController& AddPlainCoinCounter(Node& parent);
// Without the button, for a reward that is given where there is no counter.
CoinAreaController& AddTemporaryCoinCounter(Node& parent);

}  // namespace tandrel

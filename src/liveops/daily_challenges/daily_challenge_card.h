#pragma once

#include "engine/scene/node.h"

namespace tandrel {

class Text;

// The home panel's card for today's challenge. It follows the date, also past midnight.
class DailyChallengeCard : public Component {
 public:
  struct View {
    Text& homeDailyDate;
    Text& dayNo;
    // Takes the number's place once today is won.
    Node& stamp;
  };

  explicit DailyChallengeCard(View view) : view(view) {}

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnTick(int /*seconds*/) { Refresh(); }
  void Refresh();

  View view;
};

}  // namespace tandrel

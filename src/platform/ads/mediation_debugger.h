#pragma once

#include <functional>
#include <vector>

#include "platform/ads/house_ads.h"

namespace tandrel {

class Text;

// A panel that follows the state of every ad unit until it is closed.
class MediationDebugger : public Component {
 public:
  using Report = std::function<std::vector<AdUnitReport>()>;

  // `states` has a text for each row of the report.
  MediationDebugger(std::vector<Text*> states, Report report)
      : states(std::move(states)), report(std::move(report)) {}

  void OnClickCloseButton() { GetNode().Destroy(); }

 private:
  void Update() override;

  std::vector<Text*> states;
  Report report;
};

}  // namespace tandrel

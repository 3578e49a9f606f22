/*
 * Fetches a new report in every frame and writes each row's state and count into the text of the
 * same index.
 */
#include "platform/ads/mediation_debugger.h"

#include <fmt/core.h>

#include "engine/ui/text.h"

namespace tandrel {

void MediationDebugger::Update() {
  const std::vector<AdUnitReport> rows = report();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    states.at(i)->SetText(fmt::format("{}\n{} shown", rows[i].state, rows[i].impressions));
  }
}

}  // namespace tandrel

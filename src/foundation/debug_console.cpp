/*
 * Subscribes to the log and shows each message on a fixed set of text lines, moving the earlier
 * ones along by one to free the last.
 */
#include "foundation/debug_console.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace tandrel {
namespace {

// More than fits a line, which ends in an ellipsis.
constexpr std::size_t kMaxLineBytes = 200;

}  // namespace

void DebugConsole::AdditionalSetup() {
  Log::Hook().Subscribe(*this, &DebugConsole::Append);
}

void DebugConsole::Append(const LogMessage& message) {
  // Runs from the oldest line on, so that each text is read before it is overwritten.
  for (std::size_t i = 1; i < view.lines.size(); ++i) {
    view.lines[i - 1]->SetText(view.lines[i]->GetText());
    view.lines[i - 1]->SetColor(view.lines[i]->GetColor());
  }
  Text& newest = *view.lines.back();
  // Without a line break `find` gives `npos`, and the byte limit applies; a break at 12 keeps 12
  // bytes.
  newest.SetText(message.text.substr(0, std::min(message.text.find('\n'), kMaxLineBytes)));
  newest.SetColor(message.type == LogType::Log       ? view.plainColor
                  : message.type == LogType::Warning ? view.warningColor
                                                     : view.errorColor);
}

}  // namespace tandrel

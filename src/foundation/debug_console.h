#pragma once

#include <vector>

#include "engine/core/color.h"
#include "foundation/singleton.h"

namespace tandrel {

class Text;
struct LogMessage;

// Shows testers the latest lines of the log.
class DebugConsole : public StaticInstance<DebugConsole, Registration::FirstWinsPersistent> {
 public:
  struct View {
    Node& panel;
    // From the oldest to the newest.
    std::vector<Text*> lines;
    Color plainColor;
    Color warningColor;
    Color errorColor;
  };

  explicit DebugConsole(View view) : view(std::move(view)) {}

  void Toggle() { view.panel.SetActive(!view.panel.IsActive()); }

 private:
  void AdditionalSetup() override;
  void Append(const LogMessage& message);

  View view;
};

}  // namespace tandrel

#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tandrel {

// The face of a booster's button. Its corner shows one badge: a lock, "free", the count, or an offer of more.
class BoosterButtonUI : public Component {
 public:
  struct View {
    Button& button;
    Node& boosterLockedIcon;
    Node& boosterFreeIcon;
    Node& boosterCountBg;
    Text& boosterCountText;
    Node& boosterEmptyIcon;
    Text& boosterEmptyText;
  };

  explicit BoosterButtonUI(View view) : view(view) { SetDefaultStatus(); }

  void LockBooster() { ShowBadge(&view.boosterLockedIcon); }
  void SetBoosterFree() { ShowBadge(&view.boosterFreeIcon); }
  // Neither locked nor free.
  void SetDefaultStatus() { ShowBadge(nullptr); }
  // A locked button stays as it is. A count of 0 offers more, with `emptyText` beside the watch-ad icon.
  void SetBoosterText(int count, std::string emptyText = "");

  bool IsLocked() const { return view.boosterLockedIcon.IsActive(); }
  bool IsFree() const { return view.boosterFreeIcon.IsActive(); }
  Button& GetButton() const { return view.button; }

 private:
  void ShowBadge(const Node* shown);

  View view;
};

}  // namespace tandrel

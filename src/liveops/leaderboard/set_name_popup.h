#pragma once

#include <string>

#include "engine/scene/object_pool.h"
#include "foundation/stored_value.h"
#include "ui/base_popup.h"

namespace tandrel {

class FloatingText;
class TextField;

// The band that asks for the player's name on the leaderboard.
class SetNamePopup : public BasePopup {
 public:
  // How often the player has been asked.
  static constexpr StoredInt kSeenCount{"lb_name_seen_count"};

  struct View {
    TextField& nameInputField;
    Prefab<FloatingText> floatingText;
    Node& floatingTextPos;
  };

  SetNamePopup(BasePopup::View base, View view) : BasePopup(base), view(std::move(view)) {}

  Task<> ShowBandPopup() override;
  void OnClickSubmit();
  void OnClickCloseButton() override { CloseNamePopUp(); }

 private:
  void ShowMessage(std::string message);
  void CloseNamePopUp();

  View view;
  Ref<FloatingText> nameFloatingText;
};

}  // namespace tandrel

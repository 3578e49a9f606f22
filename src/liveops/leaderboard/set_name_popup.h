#pragma once

#include "foundation/stored_value.h"
#include "services/documents/fire_store_user.h"
#include "ui/base_popup.h"
#include "ui/popups/form_hint.h"

namespace tandrel {

class TextField;

// The band that asks for the player's name on the leaderboard.
class SetNamePopup : public BasePopup {
 public:
  // How often the player has been asked.
  static constexpr StoredInt kSeenCount{"lb_name_seen_count"};

  struct View {
    TextField& nameInputField;
    FormHint hint;
  };

  SetNamePopup(BasePopup::View base, View view) : BasePopup(base), view(std::move(view)) {}

  Task<> ShowBandPopup() override;
  void OnClickSubmit();
  void OnClickCloseButton() override { CloseNamePopUp(); }

 private:
  void CloseNamePopUp();
  Task<> AcceptName(std::string name);
  // Uploads the player's record, then puts its name on the player's row and cached entries again.
  Task<> UpdatePlayerNameAsync(FireStoreUser record);

  View view;
};

}  // namespace tandrel

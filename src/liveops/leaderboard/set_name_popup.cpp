#include "liveops/leaderboard/set_name_popup.h"

#include "engine/ui/text_field.h"
#include "foundation/persistence_manager.h"
#include "liveops/leaderboard/leaderboard_manager.h"
#include "liveops/leaderboard/leaderboard_services.h"
#include "liveops/leaderboard/nickname_rules.h"
#include "services/analytics/menu_events.h"
#include "services/firebase_manager.h"

namespace tandrel {

Task<> SetNamePopup::ShowBandPopup() {
  co_await BasePopup::ShowBandPopup();
  if (canvasGroup.interactable) view.nameInputField.Focus();
}

void SetNamePopup::OnClickSubmit() {
  const std::string name = view.nameInputField.GetText();
  if (auto problem = FindNicknameProblem(name)) return view.hint.Show(std::move(*problem));

  PersistenceManager::UserNickName.Set(name);
  Spawn(UpdatePlayerNameAsync(name));
  FirebaseManager::SendEvent(SetNameAnalyticsEvent{name, kSeenCount.Get()});
  CloseNamePopUp();
}

// Whether or not the server has taken the name, the player sees it from now on.
Task<> SetNamePopup::UpdatePlayerNameAsync(std::string name) {
  co_await LeaderboardNameService::UpdatePlayerNameAsync();
  PersistenceManager::UserNickName.Set(name);
  if (auto leaderboard = LeaderboardManager::Instance()) leaderboard->SetOwnerName(name);
}

void SetNamePopup::CloseNamePopUp() {
  StartRoutine(HideBandPopup());
}

}  // namespace tandrel

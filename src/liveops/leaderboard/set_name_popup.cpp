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
  std::string name = view.nameInputField.GetText();
  if (auto problem = FindNicknameProblem(name)) return view.hint.Show(std::move(*problem));
  Spawn(AcceptName(std::move(name)));
}

Task<> SetNamePopup::AcceptName(std::string name) {
  PersistenceManager::UserNickName.Set(name);
  FireStoreUser record =
      co_await LeaderboardLevelService::BuildPlayerRecord(PersistenceManager::PlayerLevel.Get());
  Spawn(UpdatePlayerNameAsync(std::move(record)));
  FirebaseManager::SendEvent(SetNameAnalyticsEvent{name, kSeenCount.Get()});
  CloseNamePopUp();
}

// The own row and the cached boards take the name once the upload has ended, whether or not the server took
// it. A refresh in the meantime may have cached the board with the old name.
Task<> SetNamePopup::UpdatePlayerNameAsync(FireStoreUser record) {
  const std::string name = record.nickName;
  co_await LeaderboardNameService::UpdatePlayerNameAsync(std::move(record));
  PersistenceManager::UserNickName.Set(name);
  if (auto leaderboard = LeaderboardManager::Instance()) leaderboard->SetOwnerName(name);
}

void SetNamePopup::CloseNamePopUp() {
  StartRoutine(HideBandPopup());
}

}  // namespace tandrel

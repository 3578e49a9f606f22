/*
 * Folds the quest list out and in with a single tween, and fills its rows from the quests. The
 * holder is active from the start of opening until the closing tween has finished, so an active
 * holder means open or still moving. The button is locked while the list folds. A press is seen by
 * `Update` and may close the list before the button's click arrives.
 */
#include "liveops/quests/quest_list.h"

#include <fmt/core.h>

#include "engine/core/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/quests/base_daily_quest.h"
#include "liveops/quests/daily_quests_manager.h"

namespace tandrel {
namespace {

constexpr float kFoldedY = -400;
constexpr Seconds kFadeTime = 0.4s;
constexpr Seconds kRiseTime = 0.3s;

struct RowTiming {
  Seconds riseDelay;
  Seconds fallTime;
  Seconds fadeTime;
};
// The last row rises first and falls fastest. The latest rise ends at 0.3375 s, within the 0.4 s
// fade of the whole list.
constexpr std::array<RowTiming, 3> kRowTimings{
    {{0.0375s, 0.3s, 0.25s}, {0.025s, 0.25s, 0.2s}, {0s, 0.2s, 0.15s}}};

}  // namespace

void QuestList::SetRow(std::size_t index, const BaseDailyQuest& quest) {
  const Row& row = view.rows.at(index);
  row.questText.SetText(quest.Content());
  row.progressText.SetText(fmt::format("{}/{}", quest.CurrentValue(), quest.TargetValue()));
}

void QuestList::SetQuestNames() {
  for (std::size_t ring = 0; ring < view.rows.size(); ++ring) {
    if (const BaseDailyQuest* quest = QuestOfRing(ring)) view.rows[ring].questText.SetText(quest->Content());
  }
}

void QuestList::OnClickDailyQuestsButton() {
  SetQuestNames();
  if (view.questsHolder.GetNode().IsActive()) {
    // Reached only while the list is showing. If the press has already folded it away, the flag
    // stops this click from opening it again.
    Close();
  } else if (!hasTouchClosedList) {
    Open();
  }
}

void QuestList::Update() {
  if (!Input::WasPointerPressed()) return;
  // Taken anew at each press, so one made while the list is hidden clears the flag and its click
  // can open.
  hasTouchClosedList = view.questsHolder.GetNode().IsActive();
  if (hasTouchClosedList && !folding.IsPlaying()) Close();
}

void QuestList::Open() {
  view.dailySummaryButton.SetInteractable(false);
  view.infoButtonImage.sprite = view.closeButtonSprite;
  view.questsHolder.GetNode().SetActive(true);

  folding = Sequence().Then(Fade(view.questsHolder, 1, kFadeTime).From(0));
  for (std::size_t i = 0; i < view.rows.size(); ++i) {
    const Row& row = view.rows[i];
    // Closing fades each row to 0, and opening fades only the holder, so the rows would stay
    // invisible without this.
    row.holder.SetAlpha(1);
    folding.At(kRowTimings[i].riseDelay,
               MoveY(row.holder.GetNode(), row.restY, kRiseTime, Ease::OutSine).From(kFoldedY));
  }
  folding.OnComplete([this] { view.dailySummaryButton.SetInteractable(true); });
}

void QuestList::Close() {
  view.dailySummaryButton.SetInteractable(false);
  view.infoButtonImage.sprite = view.infoButtonSprite;

  folding = Sequence().Then(Fade(view.questsHolder, 0, kFadeTime));
  for (std::size_t i = 0; i < view.rows.size(); ++i) {
    CanvasGroup& row = view.rows[i].holder;
    folding.With(MoveY(row.GetNode(), kFoldedY, kRowTimings[i].fallTime, Ease::InSine))
        .With(Fade(row, 0, kRowTimings[i].fadeTime, Ease::InSine));
  }
  // The holder is switched off only now, or the fold would not be seen.
  folding.OnComplete([this] { Hide(); });
}

// Also the way out when the component is disabled in mid-fold: it leaves the list closed and the
// button usable.
void QuestList::Hide() {
  folding.Kill();
  view.questsHolder.GetNode().SetActive(false);
  view.infoButtonImage.sprite = view.infoButtonSprite;
  view.dailySummaryButton.SetInteractable(true);
}

}  // namespace tandrel

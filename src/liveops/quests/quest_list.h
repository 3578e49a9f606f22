#pragma once

#include <array>

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace tandrel {

class Button;
class CanvasGroup;
class Image;
class BaseDailyQuest;
class Text;

// The fold-out list of the day's quests. Its button opens it, and a touch anywhere closes it.
class QuestList : public Component {
 public:
  struct Row {
    CanvasGroup& holder;
    Text& questText;
    Text& progressText;
    float restY;
  };
  struct View {
    CanvasGroup& questsHolder;
    // Those of the outer, the middle and the inner ring.
    std::array<Row, 3> rows;
    Button& dailySummaryButton;
    Image& infoButtonImage;
    Sprite infoButtonSprite;
    Sprite closeButtonSprite;
  };

  explicit QuestList(View view) : view(std::move(view)) {}

  // The quest's name and its count.
  void SetRow(std::size_t index, const BaseDailyQuest& quest);
  // Names the rows afresh, and opens or closes the list.
  void OnClickDailyQuestsButton();

 private:
  void Awake() override { Hide(); }
  void OnDisable() override { Hide(); }
  void Update() override;

  void SetQuestNames();
  void Open();
  void Close();
  void Hide();

  View view;
  Tween folding;
  // Its release must not open the list again.
  bool hasTouchClosedList = false;
};

}  // namespace tandrel

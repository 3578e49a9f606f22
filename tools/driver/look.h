#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace tandrel {

// The driver counts logical pixels from the top left, as a screenshot does, and the engine from the bottom
// left. This turns either into the other.
Vec2 FlipY(Vec2 point);

// What a player has before them.
struct Sight {
  struct Control {
    std::string name;
    Vec2 position;
  };
  struct Tile {
    int column;
    int row;
    Vec2 position;
    std::string text;
    int category;
    int value;
    bool selectable;
  };

  // Null when there is none of that name.
  const Control* FindButton(std::string_view name) const;
  bool HasButton(std::string_view name) const { return FindButton(name) != nullptr; }
  bool HasPopup(std::string_view name) const;
  bool HasText(std::string_view text) const;
  // One line, as the driver's `look` prints it.
  std::string ToJson() const;

  std::string scene;
  // Whether the input gate is open.
  bool input = true;
  // None without a level controller.
  std::optional<std::string> state;
  std::vector<std::string> popups;
  std::vector<std::string> texts;
  // Only those that a press would reach.
  std::vector<Control> buttons;
  // Those in play: not empty, not completed.
  std::vector<Tile> tiles;
};

Sight LookAtRunningGame();

}  // namespace tandrel

/*
 * Copies what the running game shows into a plain `Sight` and turns that into one line of JSON.
 * `LookAtRunningGame` gathers everything in one pass from the engine's and the game's current
 * objects, flipping their points to the top left on the way. The queries and `ToJson` then work on
 * the copy alone, so a `Sight` does not follow the game once later frames run.
 */
#include "driver/look.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/enum_name.h"
#include "engine/core/screen.h"
#include "engine/core/type_name.h"
#include "engine/draw/scene_walk.h"
#include "engine/engine.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_target.h"
#include "engine/ui/ui_dispatcher.h"
#include "foundation/event_system_controller.h"
#include "foundation/reference_holder.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/level/game_manager.h"
#include "ui/base_popup.h"

namespace tandrel {
namespace {

using OrderedJson = nlohmann::ordered_json;

// Rounds to whole pixels, halves away from zero: 12.5 prints as 13. The `Sight` itself keeps the
// fraction.
OrderedJson Describe(const Sight::Control& button) {
  return {
      {"name", button.name}, {"x", std::lround(button.position.x)}, {"y", std::lround(button.position.y)}};
}

OrderedJson Describe(const Sight::Tile& tile) {
  return {{"column", tile.column},
          {"row", tile.row},
          {"x", std::lround(tile.position.x)},
          {"y", std::lround(tile.position.y)},
          {"text", tile.text},
          {"category", tile.category},
          {"value", tile.value},
          {"selectable", tile.selectable}};
}

// Starts from an explicit array, so that an empty list prints as [] and not as null.
template <typename Item>
OrderedJson Describe(const std::vector<Item>& items) {
  OrderedJson list = OrderedJson::array();
  for (const Item& item : items) list.push_back(Describe(item));
  return list;
}

// The values go by position, so their order must match the fields of `Sight::Tile`.
Sight::Tile See(const TileController& tile) {
  return {tile.indicies.x,      tile.indicies.y, FlipY(tile.ScreenPosition()), tile.GetNodeName(),
          tile.GetCategoryID(), tile.Value(),    tile.IsSelectable()};
}

}  // namespace

// Its own inverse: at a height of 1000, y = 100 becomes 900, and 900 becomes 100 again.
Vec2 FlipY(Vec2 point) {
  return {point.x, Screen::Size().y - point.y};
}

// The first of several with the same name. The pointer leads into `buttons`, so it lasts only as
// long as this `Sight` and its unchanged list.
const Sight::Control* Sight::FindButton(std::string_view name) const {
  const auto button = std::ranges::find(buttons, name, &Control::name);
  return button == buttons.end() ? nullptr : &*button;
}

bool Sight::HasPopup(std::string_view name) const {
  return std::ranges::find(popups, name) != popups.end();
}

bool Sight::HasText(std::string_view text) const {
  return std::ranges::find(texts, text) != texts.end();
}

std::string Sight::ToJson() const {
  const OrderedJson json{
      {"scene", scene},          {"input", input}, {"state", state ? OrderedJson(*state) : OrderedJson()},
      {"popups", popups},        {"texts", texts}, {"buttons", Describe(buttons)},
      {"tiles", Describe(tiles)}};
  // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
  return json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

Sight LookAtRunningGame() {
  Sight sight;
  sight.scene = SceneTree::Current().SceneName();
  sight.input = EventSystemController::IsEnabled();
  for (const Text* text : VisibleTexts()) sight.texts.push_back(text->PlainText());
  for (const ReachableControl& control : Engine::Current().Ui().ReachableControls()) {
    sight.buttons.push_back({control.target->GetNode().Name(), FlipY(control.pixel)});
  }
  if (const auto game = ReferenceHolder::GameManager) sight.state = NameOf(game->State());
  // `typeid` of the object, not of the pointer, gives each popup the name of its own class.
  for (const BasePopup* popup : SceneTree::Current().SceneRoot().GetAll<BasePopup>()) {
    if (popup->IsLive() && popup->IsVisible()) sight.popups.push_back(TypeName(typeid(*popup)));
  }
  if (const auto board = ReferenceHolder::GridManager) {
    for (const TileController* tile : board->Grid().TopDown()) {
      if (tile->IsInPlay()) sight.tiles.push_back(See(*tile));
    }
  }
  return sight;
}

}  // namespace tandrel

#pragma once

#include "engine/scene/node.h"

namespace tandrel {

class Image;
class TileController;
class TileEffects;

// A blank word card, in camera units.
TileController& AddTile(Node& parent);

// The board and the drawn line, on the world canvas.
void BuildBoard(Node& world);

// The toasts and bursts of a release. It covers `screen`.
TileEffects& AddTileEffects(Node& screen);

// On a pale plate, so that an icon stands out from a card of its own colour.
Image& AddCategoryIcon(Node& parent, const Placement& placement);

}  // namespace tandrel

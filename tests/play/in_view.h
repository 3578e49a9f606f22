#pragma once

#include "engine/scene/node.h"

// What a player can see of a part of the scene, read from the draw list as the renderer gets it.
namespace tandrel {

// Whether `node` is `branch` or lies below it.
bool IsWithin(const Node& node, const Node& branch);

// Whether some graphic of the branch is drawn below that height, in screen pixels from the bottom, where no
// opaque graphic drawn above it hides it.
bool ShowsBelow(const Node& branch, float height);

}  // namespace tandrel

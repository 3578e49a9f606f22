/*
 * Adds a fixed step to the node's rotation in an endless sequence.
 */
#include "foundation/effects/rotator.h"

#include "engine/scene/node.h"

namespace tandrel {

void Rotator::Start() {
  Node& node = GetNode();
  // From a rotation of 10 to -45 the step is -55.
  const float step = rotation - node.Rotation();
  Sequence().Call([&node, step] { node.SetRotation(node.Rotation() + step); }).Wait(interval).Loops(kForever);
}

}  // namespace tandrel

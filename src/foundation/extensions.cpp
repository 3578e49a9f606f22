/*
 * Builds two short scale tweens, each after completing those that already run on the node.
 */
#include "foundation/extensions.h"

#include "engine/tween/tweens.h"

namespace tandrel::Extensions {
namespace {

constexpr Vec2 kPunch{0.1f, 0.1f};
constexpr Seconds kPunchTime = 0.1s;

}  // namespace

Tween DoPunch(Node& node) {
  CompleteTweens(node);
  // The two loops go out and back at 0.1 s each, so 0.2 s in all.
  return Scale(node, kPunch, kPunchTime).Relative().Loops(2, LoopType::Yoyo);
}

Tween DoPunchScale(Node& node) {
  CompleteTweens(node);
  return PunchScale(node, kPunch, kPunchTime, 1, 0.75f, Ease::OutCubic);
}

}  // namespace tandrel::Extensions

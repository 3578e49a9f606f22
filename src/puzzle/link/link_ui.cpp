/*
 * Shows the chain as pooled nodes and dots, laid out by age from the newest. Adding or removing a
 * node changes both lists first, then slides and fades what they hold, so places and alphas follow
 * from the lists alone. The node that pops up for a new match stands outside pools and lists, and
 * goes when the next node is added.
 */
#include "puzzle/link/link_ui.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "foundation/reference_holder.h"
#include "foundation/vibration_manager.h"
#include "puzzle/board/tile_controller.h"

namespace tandrel {
namespace {

// From a node to the dot beside it.
constexpr float kStep = 123;
constexpr int kNodeLimit = 4;
constexpr int kDotsLimit = kNodeLimit - 1;
constexpr float kFadeRate = 0.15f;
constexpr Seconds kFadeTime = 0.1s;
constexpr Seconds kMovementDuration = 0.4s;

// `age` is 0 for the newest of `count` entries, of which the newest `limit` are centred.
float RestingX(int age, int count, int limit) {
  // Neighbours in a row stand two steps apart, which leaves the middle for the other row. Three
  // nodes rest at 246, 0 and -246, and their two dots at 123 and -123.
  return static_cast<float>(std::min(count, limit) - 1 - 2 * age) * kStep;
}

// A newcomer starts to the right of where it will rest.
float EntryX(int count, int limit) {
  // The newcomer travels as far as the row shifts. The third node goes one step, from 369 to 246;
  // the fifth goes two, from 615 to 369, because the centred window is full.
  return static_cast<float>(std::min(count, limit + 1)) * kStep;
}

template <typename Entry>
void SlideRow(const std::vector<Entry*>& row, int limit) {
  const auto count = static_cast<int>(row.size());
  for (int age = 0; age < count; ++age) {
    MoveLocalX(row.rbegin()[age]->GetNode(), RestingX(age, count, limit), kMovementDuration, Ease::OutCubic);
  }
}

float WindowAlpha(int age) {
  return 1 - kFadeRate * static_cast<float>(age);
}

}  // namespace

LinkUI::LinkUI(View view)
    : view(std::move(view)), nodePool(this->view.nodePrefab), dotPool(this->view.dotPrefab) {
  ReferenceHolder::LinkUI = *this;
}

void LinkUI::AddNode(const TileController& addedTile, Color displayColor) {
  CancelAnimateMatchCoroutine();
  // The dot is made before the new node joins the list, so it takes the previous node's colour,
  // and a first node gets no dot.
  if (!nodes.empty()) AddDot(nodes.back()->view.background.GetColor());

  NodeUI& node = *nodes.emplace_back(&nodePool.Spawn(GetNode()));
  node.Show(addedTile, displayColor);
  node.GetNode().SetLocalPosition({dots.empty() ? 0 : EntryX(static_cast<int>(nodes.size()), kNodeLimit), 0});
  node.PlayNodeSpawnAnimation();
  SlideIntoPlace();
  RecolorNodes();
}

void LinkUI::AddDot(Color displayColor) {
  Graphic& dot = *dots.emplace_back(&dotPool.Spawn(GetNode()));
  dot.SetColor(displayColor);
  dot.GetNode().SetLocalPosition({EntryX(static_cast<int>(dots.size()), kDotsLimit), 0});
  Scale(dot.GetNode(), 1, 0.2s, Ease::InOutBounce).From(0);
}

void LinkUI::RemoveNode() {
  DeleteNode(*nodes.back());
  nodes.pop_back();
  Graphic& dot = *dots.back();
  dots.pop_back();
  Scale(dot.GetNode(), 0, 0.1s, Ease::OutSine).OnComplete([this, &dot] { dotPool.Despawn(dot); });

  // Running slides are finished before new ones start. The removed node and dot have already left
  // the lists, so their shrinking goes on undisturbed.
  for (const NodeUI* node : nodes) CompleteTweens(node->GetNode());
  for (const Graphic* remaining : dots) CompleteTweens(remaining->GetNode());
  SlideIntoPlace();
  RecolorNodes();
}

void LinkUI::SlideIntoPlace() {
  SlideRow(nodes, kNodeLimit);
  SlideRow(dots, kDotsLimit);
}

void LinkUI::RecolorNodes() {
  for (int age = 0; age < std::ssize(nodes); ++age) {
    const bool isShown = age < kNodeLimit;
    // Alphas run 1, 0.85, 0.7 and 0.55. Older nodes fade to 0 but stay in the list, so that they
    // can return when the chain is cut back.
    Fade(nodes.rbegin()[age]->view.canvasGroup, isShown ? WindowAlpha(age) : 0, kFadeTime,
         isShown ? Ease::InSine : Ease::OutSine);
  }
  for (int age = 0; age < std::ssize(dots); ++age) {
    Graphic& dot = *dots.rbegin()[age];
    dot.GetNode().SetActive(age < kDotsLimit);
    if (age < kDotsLimit) Fade(dot, WindowAlpha(age), kFadeTime, Ease::InSine);
  }
}

void LinkUI::SetBackgroundColor(Color displayColor) {
  for (NodeUI* node : nodes) node->view.background.SetColor(displayColor);
  for (Graphic* dot : dots) dot->SetColor(displayColor);
}

void LinkUI::RemoveAllNodes(bool playWrongLinkAnim, Seconds delay) {
  if (playWrongLinkAnim) {
    CompleteTweens(GetNode());
    ShakePosition(GetNode(), 0.2s, 25, 60);
    VibrationManager::Instance()->Light(2);
  }
  if (nodes.empty()) return;
  // The lists are emptied now and the callback keeps the old entries, so nodes added during the
  // delay are not swept away with them.
  DelayedCall(*this, delay, [this, oldNodes = std::exchange(nodes, {}), oldDots = std::exchange(dots, {})] {
    for (NodeUI* node : oldNodes) DeleteNode(*node);
    for (Graphic* dot : oldDots) dotPool.Despawn(*dot);
  });
}

void LinkUI::DeleteNode(NodeUI& node) {
  // The node goes back to the pool only after shrinking, or it could be handed out again while
  // still in motion.
  node.Shrink().OnComplete([this, &node] { nodePool.Despawn(node); });
}

void LinkUI::AnimateNewMatchFound(const TileController& newTile, Color displayColor) {
  CancelAnimateMatchCoroutine();
  // This node comes straight from the prefab, so it is destroyed and never given back to
  // `nodePool`.
  newCategoryFoundNode = view.nodePrefab(GetNode());
  newCategoryFoundNode->Show(newTile, displayColor);
  newCategoryFoundNode->GetNode().SetLocalPosition({1, 1});
  // It stays hidden until `PopMatchNode` shows it 0.18 seconds later.
  newCategoryFoundNode->GetNode().SetActive(false);
  newMatchCoroutine = Spawn(PopMatchNode(newCategoryFoundNode));
}

Task<> LinkUI::PopMatchNode(Ref<NodeUI> node) {
  co_await Delay(0.18s);
  node->GetNode().SetActive(true);
  node->PlayNodeSpawnAnimation();
  co_await Delay(0.55s);
  // A slower shrink runs over the quick one, which still ends the node: it goes while it is small, not gone.
  node->DeleteEffectNode();
  Scale(node->GetNode(), 0, 0.2s, Ease::InSine);
}

void LinkUI::CancelAnimateMatchCoroutine() {
  // The task stops before its node is destroyed, since it would otherwise wake up and use it.
  newMatchCoroutine.Stop();
  if (newCategoryFoundNode) newCategoryFoundNode->GetNode().Destroy();
}

Node& LinkUI::SpecialNode(const TileController& lastTile) {
  NodeUI& copy = view.nodeTutorialPrefab(view.topAreaHolder);
  copy.Show(lastTile, lastTile.GetOutlineColor());
  copy.GetNode().SetWorldPosition(lastTile.ScreenPosition());
  return copy.GetNode();
}

}  // namespace tandrel

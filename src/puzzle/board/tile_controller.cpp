/*
 * Fills a board tile with a word, shows whether it is reachable, linked or hinted, turns it into a
 * stack and animates it. Init clears the state of the tile's last use before the new word goes in,
 * so the same tile can be filled again. The card, its colour and the star depend on each other, so
 * the order of the calls that set them matters. A stack that reaches its category's count
 * completes, and its cell becomes empty once the closing animation has hidden the node.
 */
#include "puzzle/board/tile_controller.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/camera.h"
#include "engine/tween/tweens.h"
#include "foundation/color_helper.h"
#include "foundation/reference_holder.h"
#include "foundation/vibration_manager.h"
#include "liveops/live_ops_manager.h"
#include "puzzle/board/category_manager.h"
#include "puzzle/content/data_loader.h"
#include "puzzle/hearts/health_controller.h"
#include "puzzle/level/game_manager.h"
#include "services/firebase_manager.h"
#include "services/remote_config.h"

namespace tandrel {
namespace {

constexpr float kUnreachableAlpha = 0.35f;

// At throws for a category that the level lacks, so colours, hints and stacks need the level's
// categories to be filled in first.
const CategoryMapGameData& CategoryOf(const TileController& tile) {
  return ReferenceHolder::GameManager->currentCategoriesData.At(tile.GetCategoryID());
}

}  // namespace

TileData TileData::OfWord(const std::string& wordId) {
  const std::string categoryName = DataLoader::GetCategoryData(CategoryIdOf(wordId)).category;
  const WordData word = DataLoader::GetWordData(wordId);
  return {wordId, word.word, CategoryNumberOf(wordId), categoryName, word.description};
}

Color TileController::DefaultColor() {
  return ColorHelper::GetColor(ColorTypes::Default);
}

TileController* TileController::SelectableAt(Vec2 pixel) {
  const BoxCollider* hit = Physics::OverlapPoint(Camera::Main().ScreenToWorld(pixel), kTileTouchLayer);
  return hit ? hit->GetNode().Get<TileController>() : nullptr;
}

void TileController::Init(Vec2i cell, TileData data) {
  ResetTile();
  InitForEditor(cell, std::move(data));
}

// Leaves the flags, star and card as they are, which is why Init resets the tile before it comes
// here.
void TileController::InitForEditor(Vec2i cell, TileData data) {
  indicies = cell;
  tileData = std::move(data);
  view.wordText.SetText(ToUpper(tileData.word));
  SetColliderSizeLarger();
}

void TileController::ResetTile() {
  // Running tweens have to stop first, or they would write over the scales and positions set
  // below.
  KillTweensOfBranch(GetNode());
  for (Node* node : {&view.tilePivot, &view.outlineHolder, &view.content}) {
    node->SetScale(1);
    node->SetLocalPosition({0, 0});
  }
  // Runs while a star is still showing, so the star is included, and also brings back the two
  // cards that a completion faded to 0.
  SetTileFade(1);

  value = 1;
  // isBoosted has to be cleared before SetOutlineColor, which leaves a hinted tile's outline
  // alone.
  isCompleted = isBoosted = isConnected = false;
  ShowColoredCard(false);
  SetOutlineColor(DefaultColor());
  view.wordText.GetNode().SetActive(true);
  view.stackFace.SetActive(false);
  SetSelectionColliderStatus(true);
  SetAsStarTile(false);
}

std::string TileController::GetNodeName() const {
  return (value > 1 ? view.stackText : view.wordText).GetText();
}

Color TileController::CategoryColor() const {
  return ColorHelper::GetColor(CategoryOf(*this).color);
}

Vec2 TileController::ScreenPosition() const {
  return Camera::Main().WorldToScreen(GetNode().WorldPosition());
}

void TileController::ProcessSelectable() {
  // A completed tile stays visible while it shrinks away and must not become touchable again in
  // that time.
  if (!isCompleted) SetSelectionColliderStatus(true);
  SetTileFade(1);
}

void TileController::ProcessNonSelectable() {
  SetSelectionColliderStatus(false);
  SetTileFade(kUnreachableAlpha);
}

// A stack's icon keeps its strength, so a category stays easy to tell on a dimmed board.
void TileController::SetTileFade(float alpha) {
  // Stops the fades still under way, so that two never pull at one graphic. One stopped at 0.6 on
  // its way to 0.35 starts from 0.6 when the target changes to 1; a graphic already at the target
  // gets no tween.
  for (Tween& tween : fades) tween.Kill();
  fades.clear();
  std::vector<Graphic*> faded{&view.wordText, &view.stackText, &view.outline, &view.defaultOutline};
  if (IsStarTile()) faded.push_back(&view.star);
  for (Graphic* graphic : faded) {
    if (graphic->Alpha() != alpha) fades.push_back(Fade(*graphic, alpha, 0.2s));
  }
}

void TileController::ConnectToLink(Color selectionColor) {
  SetTileFade(1);
  // Comes before the colour, because SetStarSprite looks at whether the coloured card is active.
  ShowColoredCard(true);
  SetOutlineColor(selectionColor);
  isConnected = true;
  VibrationManager::Instance()->Light(2);
}

void TileController::DisconnectFromLink() {
  isConnected = false;
  // A stack or hinted word keeps its coloured card, and leaves the chain without a vibration.
  if (IsTileACategory()) return;
  ShowColoredCard(false);
  SetOutlineColor(DefaultColor());
  VibrationManager::Instance()->Light(2);
}

// Shows exactly one of the two cards; the word's colour and shadow change with it.
void TileController::ShowColoredCard(bool isColored) {
  view.outline.GetNode().SetActive(isColored);
  view.defaultOutline.GetNode().SetActive(!isColored);
  view.wordText.SetColor(isColored ? kWhite
                                   : ColorHelper::GetColorFromString(GameConstants::DefaultTextColor));
  view.wordText.SetShadow(isColored ? view.wordShadow : kTransparent, view.wordShadowOffset);
}

// A hinted tile's star still follows the chain.
void TileController::SetOutlineColor(Color color) {
  if (IsStarTile()) SetStarSprite(color);
  if (!isBoosted) view.outline.SetColor(color);
}

void TileController::SetAsStarTile(bool status) {
  view.star.GetNode().SetActive(status);
  // GetOutlineColor returns the colour at full alpha, so a dimmed card gives the same colour as a
  // bright one.
  if (status) SetStarSprite(GetOutlineColor());
}

// `Default` and `Selection` share a colour, and the table meets `Default` first: a card of that colour that
// shows its coloured face takes the star of `Selection`.
void TileController::SetStarSprite(Color color) {
  // Codes are compared as text, so a table entry matches only in lower case and with its leading
  // #.
  const std::string colorText = "#" + ToLower(ColorHelper::GetStringFromColor(color));
  const auto starOf = [](ColorTypes type) {
    const auto liveOps = LiveOpsManager::Find();
    // Without a live-ops manager the star gets an empty sprite.
    return liveOps ? liveOps->GetSprite(type) : Sprite{};
  };
  for (const auto& [type, code] : ColorHelper::colorToHexCodeMap) {
    if (type == ColorTypes::Default && view.outline.GetNode().IsActive()) {
      view.star.sprite = starOf(ColorTypes::Selection);
      return;
    }
    if (code == colorText) {
      view.star.sprite = starOf(type);
      return;
    }
  }
  // With no match the star keeps the sprite it had.
  Log::Info("NO RESULT FOR {}", colorText);
}

// The completion's animation waits a moment, so the stack's face is set before it shows.
void TileController::SetAsStacked(int count) {
  const CategoryMapGameData& category = CategoryOf(*this);
  // In a category of 5 words, a stack of 4 shows 4/5 and stays, while a stack of 5 completes.
  if (count >= category.count) OnTileCategoryCompleted();
  value = count;
  // Hidden before the outline is coloured, so that no star sprite is looked up for a stack.
  SetAsStarTile(false);
  ShowColoredCard(true);
  SetOutlineColor(CategoryColor());
  view.wordText.GetNode().SetActive(false);
  view.stackFace.SetActive(true);
  view.stackText.SetText(std::to_string(count) + "/" + std::to_string(category.count));
  view.icon.sprite = category.icon;
}

// Crouches, hops and shrinks away.
void TileController::OnTileCategoryCompleted() {
  ReferenceHolder::GameManager->fingerUpAction = FingerUpAction::categoryCompleted;
  // Set at once rather than after the animation, so the tile stops blocking the view while it is
  // still shrinking.
  isCompleted = true;
  SetSelectionColliderStatus(false);
  ReferenceHolder::CategoryManager->IncreaseCompletedCategory();
  if (FirebaseManager::Instance()->RemoteConfig().addHeartActive)
    HealthController::Instance()->EarnHeart(*this);

  // A shake moves the same pivot as the sequence below, so it is brought to its end first.
  shake.Complete();
  Node& pivot = view.tilePivot;
  // Then waits for the step before it and With runs beside that step, so the whole takes 0.05 +
  // 0.1 + 0.15 + 0.2 = 0.5 seconds.
  Sequence()
      .Wait(0.05s)
      .Then(ScaleY(pivot, 0.9f, 0.1s, Ease::InSine))
      .Then(MoveLocalY(pivot, 0.065f, 0.15s, Ease::InSine))
      .With(ScaleY(pivot, 1, 0.1s, Ease::InSine))
      .Then(Scale(GetNode(), 0, 0.2s, Ease::InSine))
      .With(Fade(view.outline, 0, 0.2s, Ease::OutSine))
      .With(Fade(view.defaultOutline, 0, 0.2s, Ease::OutSine))
      .OnComplete([this] {
        VibrationManager::Instance()->Heavy();
        // Only now does the cell count as empty; until here the tile is completed but IsEmpty is
        // still false.
        GetNode().SetActive(false);
        view.tilePivot.SetScale(1);
        view.tilePivot.SetLocalPosition({0, 0});
      });
}

void TileController::SetHintStatus() {
  ShowColoredCard(true);
  Sequence()
      .Then(Scale(view.outlineHolder, 1.2f, 0.15s, Ease::InSine).From(0.5f))
      .Then(Scale(view.outlineHolder, 1, 0.075s, Ease::OutSine));
  SetOutlineColor(CategoryColor());
  // Set last, because from here on SetOutlineColor no longer changes the outline.
  isBoosted = true;
}

void TileController::PunchEffect() {
  // A punch during another punch, or during the hint's pop on the same node, is dropped, so the
  // scales don't add up.
  if (IsTweening(view.outlineHolder)) return;
  for (Node* node : {&view.content, &view.outlineHolder}) {
    PunchScale(*node, Vec2{0.1f}, 0.4s, 1, 0.5f, Ease::OutCubic);
  }
}

void TileController::Shake() {
  // Ends the last shake first; otherwise the new one would start from a displaced pivot.
  shake.Complete();
  shake = ShakePosition(view.tilePivot, 0.2s, 0.1f, 20);
}

void TileController::InitTileAnimation(Seconds delay) {
  Node& node = GetNode();
  // From here on IsEmpty is false, so the tile counts as present even during the delay.
  node.SetActive(true);
  node.SetScale(0);

  // Read before the hop, so the tile must already stand in its place: from y = 1 it rises to 1.15
  // and lands on 1 again.
  const float restingY = node.LocalPosition().y;
  const Easing spring = Easing::Elastic(Ease::InOutElastic, 2s);
  Sequence()
      .Wait(delay)
      .Then(Scale(node, {1, 1.05f}, 0.25s, spring))
      .With(MoveLocalY(node, restingY + 0.15f, 0.25s, spring))
      .Then(Scale(node, 1, 0.15s, spring))
      .With(MoveLocalY(node, restingY, 0.15s, Ease::OutSine));
}

// The target is a local position, relative to the tile's parent.
void TileController::MoveToTarget(Vec2 targetPosition) {
  MoveLocal(GetNode(), targetPosition, 0.35s, Easing::Elastic(Ease::InOutElastic, 1s));
}

}  // namespace tandrel

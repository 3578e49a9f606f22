/*
 * Animates the heart bar: its entry and exit, the hearts popping in, breaking and flying in from a
 * completed stack. The count itself lives in HealthController, and this code reads it back
 * wherever time may have passed since a call. A slot's animation is kept under its index, and Mend
 * ends it and restores the heart before a new one starts. PrepareEntry has to come before Enter,
 * which brings in only the bar and its slots, while InitHearts brings the hearts.
 */
#include "puzzle/hearts/heart_ui.h"

#include "engine/tween/tweens.h"
#include "foundation/reference_holder.h"
#include "foundation/sound_manager.h"
#include "puzzle/board/tile_controller.h"

namespace tandrel {
namespace {

// A sequence of one tween for each slot, all at once.
template <typename Animate>
Tween ForAll(const Trackable& owner, const std::vector<HeartUI::Slot>& slots, Animate animate) {
  const Tween together = MakeSequence(owner);
  for (const HeartUI::Slot& slot : slots) together.With(animate(slot.group));
  return together;
}

Tween ScaleSlots(const HeartUI& owner, const std::vector<HeartUI::Slot>& slots, float scale, Seconds time) {
  return ForAll(owner, slots,
                [&](CanvasGroup& slot) { return Scale(slot.GetNode(), scale, time, Ease::OutSine); });
}

int CurrentHealth() {
  return HealthController::Instance()->CurrentHealth();
}

}  // namespace

// The width is read through `this->view` because the parameter has been moved from by then, which
// also needs `view` to be declared before `barWidth`. Enter needs this full width after the bar
// has been shrunk to zero.
HeartUI::HeartUI(View view) : view(std::move(view)), barWidth(this->view.bar.GetNode().Width()) {
  ReferenceHolder::HeartUI = *this;
}

void HeartUI::InitHearts() {
  Spawn(PopHeartsIn());
}

Task<> HeartUI::PopHeartsIn() {
  co_await Delay(400ms);
  // The pale hearts are switched on only once the pop-in is over, so they do not show in slots
  // that are still waiting for their heart.
  popIn = Sequence().OnComplete([this] {
    for (const Slot& slot : view.slots) slot.holder.SetEnabled(true);
  });
  // Only the hearts still left: one lost during the wait has broken already, and must not come back whole.
  for (int i = 0; i < CurrentHealth(); ++i) {
    Node& heart = Mend(i);
    heart.SetScale(0);
    heart.SetActive(true);
    // Each heart is appended behind the one before it, so they come in from left to right. The
    // extra delay grows with the index, to 0.01s for index 2.
    popIn.Then(Scale(heart, 1.1f, 0.1s, Ease::InOutBack).Delayed(0.005s * i))
        .With(MoveY(heart, 10, 0.1s, Ease::OutSine))
        .Then(Scale(heart, 1, 0.1s, Ease::InOutBack).Delayed(0.005s * i))
        .With(MoveY(heart, 0, 0.1s, Ease::OutSine));
  }
}

Node& HeartUI::Mend(int index) {
  // The old animation has to end first, or it would go on changing the values that are reset
  // below.
  animations[index].Kill();
  const Slot& slot = view.slots[index];
  // The scale is left alone, so a caller that needs a certain size sets it itself.
  for (Graphic* piece : {&slot.heart, &slot.leftHalf, &slot.rightHalf}) {
    piece->SetAlpha(piece == &slot.heart ? 1 : 0);
    piece->GetNode().SetAnchoredPosition({0, 0});
    piece->GetNode().SetRotation(0);
  }
  return slot.heart.GetNode();
}

void HeartUI::AddHeart(int index) {
  Node& heart = Mend(index);
  heart.SetActive(true);
  animations[index] = Scale(heart, 1, 0.3s, Ease::OutBack).From(0);
}

// Dips, cracks and falls apart.
void HeartUI::RemoveHeart(int index) {
  // A pop-in that is still running would go on scaling and moving the heart that is about to
  // break.
  popIn.Complete();
  Node& heart = Mend(index);
  const Slot& slot = view.slots[index];
  // The whole heart is swapped for its two halves as it rises from the dip. The halves are its
  // children and follow its moves, but each graphic has its own alpha, so they stay visible when
  // the heart fades.
  const Tween breaking = Sequence()
                             .Then(MoveY(heart, -5, 0.3s, Ease::OutBack))
                             .Then(MoveY(heart, 0, 0.2s, Ease::OutBack))
                             .With(Fade(slot.heart, 0, 0.05s))
                             .With(Fade(slot.leftHalf, 1, 0.01s))
                             .With(Fade(slot.rightHalf, 1, 0.01s))
                             .Then(MoveY(heart, 10, 0.2s, Ease::OutBack));
  // Both halves lie at the left one's place. Each first rises, while the longer move apart takes over.
  for (Graphic* half : {&slot.leftHalf, &slot.rightHalf}) {
    const bool isLeft = half == &slot.leftHalf;
    Node& node = half->GetNode();
    breaking.With(Move(node, {isLeft ? 0 : 10, 10}, 0.2s))
        .With(Rotate(node, isLeft ? 90 : -90, 0.3s))
        .With(Move(node, {isLeft ? -10 : 10, 0}, 0.3s))
        .With(Fade(*half, 0, 0.3s));
  }
  // Kept under the index so that Mend can end it if the heart is given back while it is still
  // breaking.
  animations[index] = breaking.OnComplete([&heart] { heart.SetActive(false); });
}

void HeartUI::KillAllHeart() {
  for (int i = 0; i < kMaxHealth; ++i) RemoveHeart(i);
}

// Springs up from the stack, swings out towards the nearer edge and dives into its slot.
void HeartUI::GetCategoryCompletedFloatingText(const TileController& stack, int index) {
  CanvasGroup& flyer = view.completedCategoryHeart(view.screen);
  Node& node = flyer.GetNode();
  const Vec2 start = stack.ScreenPosition() + Vec2{0, 10};
  // Columns 0 and 1 swing out to the left, columns 2 and 3 to the right.
  const Vec2 swing{stack.indicies.x >= 2 ? 100 : -100, 100};
  const Vec2 target = view.slots[index].group.GetNode().WorldPosition();
  node.SetWorldPosition(start);
  node.SetScale(1.5f);

  Sequence()
      .Then(MoveWorldY(node, start.y + 200, 0.25s))
      .With(Fade(flyer, 1, 0.25s).From(0))
      .With(Scale(node, {1.75f, 1.35f}, 0.25s))
      .Then(Scale(node, {1.4f, 1.6f}, 0.075s))
      .With(Scale(node, 1.5f, 0.15s).Delayed(0.075s))
      .With(MoveWorldY(node, start.y + 175, 0.15s))
      .Then(MoveWorld(node, start + swing, 0.3s, Ease::InSine))
      .Then(MoveWorld(node, target + Vec2{0, 20}, 0.4s, Ease::InCubic))
      .Then(Scale(node, 1, 0.1s, Ease::OutSine))
      .With(MoveWorld(node, target, 0.1s, Ease::OutSine))
      .OnComplete([this, &node, index] {
        PlaySound(SoundType::HeartGain);
        ShakeHeartBackground();
        node.Destroy();
        // The slot is filled on landing, against the count at that moment. If index 2 took off
        // with the count at 3 and a wrong chain has since made it 2, the heart lands and breaks at
        // once.
        Node& heart = Mend(index);
        heart.SetScale(1);
        heart.SetActive(true);
        // A wrong chain during the flight has already spent it.
        if (CurrentHealth() <= index) RemoveHeart(index);
      });
}

void HeartUI::ShakeHeartBackground() {
  Node& bar = GetNode();
  // The jump ends 3 above where the bar started, so the resting place is noted here and put back
  // at the end.
  const Vec2 rest = bar.AnchoredPosition();
  Jump(bar, bar.WorldPosition() + Vec2{0, 3}, 3, 1, 0.1s).OnComplete([&bar, rest] {
    bar.SetAnchoredPosition(rest);
  });
}

void HeartUI::PrepareEntry() {
  view.bar.SetAlpha(0);
  GetNode().SetWidth(0);
  for (const Slot& slot : view.slots) {
    slot.group.SetAlpha(0);
    slot.holder.SetEnabled(false);
  }
}

void HeartUI::Enter() {
  Sequence()
      .Then(ResizeWidth(GetNode(), 380, 0.4s))
      .With(Fade(view.bar, 1, 0.4s))
      .Then(ResizeWidth(GetNode(), barWidth, 0.2s))
      .Then(ScaleSlots(*this, view.slots, 1.15f, 0.2s))
      .With(ForAll(*this, view.slots, [](CanvasGroup& slot) { return Fade(slot, 1, 0.2s, Ease::OutSine); }))
      .Then(ScaleSlots(*this, view.slots, 0.96f, 0.07s))
      .Then(ScaleSlots(*this, view.slots, 1, 0.03s))
      .Eased(Ease::OutSine);
}

void HeartUI::Exit() {
  Sequence()
      .Wait(0.15s)
      .Then(ScaleSlots(*this, view.slots, 1.2f, 0.1s))
      .Then(ScaleSlots(*this, view.slots, 0, 0.15s))
      .With(ForAll(*this, view.slots, [](CanvasGroup& slot) { return Fade(slot, 0, 0.15s, Ease::Linear); }))
      .Then(Fade(view.bar, 0, 0.18s))
      .With(ResizeWidth(GetNode(), 0, 0.18s))
      .Eased(Ease::OutSine)
      .OnComplete([this] {
        // Hidden after the slots have shrunk away, so that the next entry shows empty slots until
        // the hearts pop in.
        for (const Slot& slot : view.slots) slot.heart.GetNode().SetActive(false);
      });
}

}  // namespace tandrel

#include "engine/tween/tweener.h"

#include "engine/core/log.h"
#include "engine/tween/tween_state.h"

namespace tandrel {

Tween Tweener::Play(std::shared_ptr<detail::TweenState> tween) {
  playing.push_back(tween);
  all.push_back(tween);
  return Tween(std::move(tween));
}

void Tweener::Advance(Seconds frameTime) {
  // By index, because callbacks make new tweens; those begin with the next frame.
  for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
    detail::TweenState& tween = *playing[i];
    if (tween.isStep) continue;
    tween.elapsed += frameTime;
    if (!RunGuarded("a tween", [&] { tween.Seek(tween.elapsed); })) tween.Kill();
    // The steps of a sequence whose owner is gone must not count as running.
    if (!tween.target) tween.Kill();
  }
  std::erase_if(playing, [](const auto& tween) { return tween->isStep || tween->IsOver(); });
  std::erase_if(all, [](const auto& tween) { return tween.expired(); });
}

std::vector<Tween> Tweener::Select(const Filter& filter) const {
  std::vector<Tween> selected;
  for (const auto& entry : all) {
    auto tween = entry.lock();
    if (tween && !tween->IsOver() && filter(*tween)) selected.emplace_back(std::move(tween));
  }
  return selected;
}

}  // namespace tandrel

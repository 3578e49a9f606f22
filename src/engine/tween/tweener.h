#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace tandrel {

// Plays the tweens in the order in which they were made, so of two on one property the later wins.
class Tweener {
 public:
  using Filter = std::function<bool(const detail::TweenState&)>;

  Tween Play(std::shared_ptr<detail::TweenState> tween);
  void Advance(Seconds frameTime);

  // The unfinished tweens that match, steps of sequences included.
  std::vector<Tween> Select(const Filter& filter) const;

 private:
  // A step belongs to its sequence, and leaves `all` by itself when that is gone.
  std::vector<std::shared_ptr<detail::TweenState>> playing;
  std::vector<std::weak_ptr<detail::TweenState>> all;
};

}  // namespace tandrel

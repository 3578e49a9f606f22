#include "engine/draw/atlas.h"

#include <algorithm>
#include <limits>

namespace tandrel {

Atlas::Atlas(Vec2i size) : size(size) {
  if (size.x > 0) steps.push_back({0, 0, size.x});
}

std::optional<Vec2i> Atlas::Add(Bitmap bitmap) {
  const Vec2i needed = bitmap.size;
  // Nothing to keep, and no room taken.
  if (needed.x <= 0 || needed.y <= 0) return Vec2i{0, 0};
  // The place whose bottom is highest up; of those, the leftmost.
  std::optional<std::size_t> best;
  int bestBottom = std::numeric_limits<int>::max();
  for (std::size_t first = 0; first < steps.size(); ++first) {
    const std::optional<int> top = TopAt(first, needed.x);
    if (top && *top + needed.y <= size.y && *top + needed.y < bestBottom) {
      best = first;
      bestBottom = *top + needed.y;
    }
  }
  if (!best) return std::nullopt;

  const Vec2i position{steps[*best].left, bestBottom - needed.y};
  Raise(*best, position, needed);
  uploads.push_back({position, std::move(bitmap)});
  return position;
}

std::optional<int> Atlas::TopAt(std::size_t first, int width) const {
  if (steps[first].left + width > size.x) return std::nullopt;
  int top = steps[first].top;
  for (std::size_t step = first; step < steps.size() && steps[step].left < steps[first].left + width;
       ++step) {
    top = std::max(top, steps[step].top);
  }
  return top;
}

// The steps beneath the new bitmap make way for one along its bottom edge.
void Atlas::Raise(std::size_t first, Vec2i place, Vec2i needed) {
  const int right = place.x + needed.x;
  auto after = steps.begin() + static_cast<std::ptrdiff_t>(first);
  while (after != steps.end() && after->left + after->width <= right) ++after;
  if (after != steps.end() && after->left < right) {
    after->width -= right - after->left;
    after->left = right;
  }
  after = steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(first), after);
  after = steps.insert(after, {place.x, place.y + needed.y, needed.x});

  // Neighbours of one height become one step, which keeps the search short.
  if (after + 1 != steps.end() && (after + 1)->top == after->top) {
    after->width += (after + 1)->width;
    steps.erase(after + 1);
  }
  if (after != steps.begin() && (after - 1)->top == after->top) {
    (after - 1)->width += after->width;
    steps.erase(after);
  }
}

}  // namespace tandrel

/*
 * Paints the collected scene into a draw list, sharing one picture cache between frames. While the
 * scale holds, a frame reuses the atlas; a new scale or a full atlas resets it and paints again at
 * falling detail until all fits. Each try stores finished pictures, paints, waits for pending ones
 * and paints once more if some arrived.
 */
#include "engine/draw/frame_builder.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/draw/painter.h"
#include "engine/ui/graphic.h"

namespace tandrel {
namespace {

// A frame that does not fit an empty atlas is tried again with coarser pictures.
constexpr std::array kDetailLevels{1.0f, 0.7f, 0.5f, 0.25f, 0.1f};

Vec2i AtlasSizeFor(float scale) {
  return {2048, scale <= 0.6f ? 1024 : 2048};
}

FrameBuilder::Clock::time_point Deadline(FrameBuilder::Clock::time_point start,
                                         FrameBuilder::Clock::duration patience) {
  // Adding the longest duration to a time point would overflow, so it maps to the latest time
  // point instead.
  return patience == FrameBuilder::Clock::duration::max() ? FrameBuilder::Clock::time_point::max()
                                                          : start + patience;
}

}  // namespace

void FrameBuilder::Build(const Rect& viewport, DrawList& list, ArtPatience patience) {
  const Vec2 stretch = viewport.Size() / Screen::Size();
  // The y axis flips: screen y 0 lands on `viewport.max.y`, and the screen's full height on
  // `viewport.min.y`.
  const Transform screenToOutput{{stretch.x, 0}, {0, -stretch.y}, {viewport.min.x, viewport.max.y}};
  const std::vector<DrawItem>& items = walk.Collect();
  const Clock::time_point start = Clock::now();

  if (scale == stretch.x && PaintAwaitingArt(items, screenToOutput, list, Deadline(start, patience.ordinary)))
    return;
  // A scale of 0 marks the first frame, so this must be read before the scale is set. All tries
  // count their deadline from the same `start`, so they share one wait.
  const auto afterReset = scale == 0 ? patience.first : patience.afterReset;
  scale = stretch.x;
  for (const float detail : kDetailLevels) {
    pictures.Reset(AtlasSizeFor(scale), detail);
    if (PaintAwaitingArt(items, screenToOutput, list, Deadline(start, afterReset))) return;
  }
}

bool FrameBuilder::PaintAwaitingArt(const std::vector<DrawItem>& items, const Transform& screenToOutput,
                                    DrawList& list, Clock::time_point deadline) {
  pictures.StoreFinished();
  Paint(items, screenToOutput, list);
  // Waiting is pointless once the atlas is full, as the caller will reset it and paint anew.
  if (pictures.HasPending() && !pictures.IsFull()) {
    pictures.AwaitPending(deadline);
    if (pictures.StoreFinished()) Paint(items, screenToOutput, list);
  }
  return !pictures.IsFull();
}

void FrameBuilder::Paint(const std::vector<DrawItem>& items, const Transform& screenToOutput,
                         DrawList& list) {
  list.Clear();
  for (const DrawItem& item : items) {
    Painter painter(list, pictures, screenToOutput, item);
    RunGuarded("drawing", [&] { item.graphic->Draw(painter); });
    // The list is incomplete from here on; `PaintAwaitingArt` reports that, and `Build` goes on to
    // a coarser level if one is left.
    if (pictures.IsFull()) return;
  }
}

}  // namespace tandrel

/*
 * Draws the scene through SDL in two steps: `Build` makes the frame's list and brings the atlas
 * texture up to date, and `Submit` turns the list's batches into SDL calls. `Present` compares the
 * list with the previous one and skips drawing when nothing has changed. `SavePng` takes the same
 * path, but reads the pixels back instead of presenting them.
 */
#include "engine/draw/renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/draw/frame_builder.h"

namespace tandrel {
namespace {

constexpr SDL_Color kBarColor{0x2b, 0x21, 0x40, 0xff};

SDL_Rect ToSdl(const Rect& rect) {
  const Vec2i corner = rect.min;
  const Vec2i size = rect.Size();
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

Rect Letterbox(Vec2i outputSize) {
  // If the screen were 1000 by 500 and the output 1600 by 1000, the ratios would be 1.6 and 2. The
  // smaller one gives 1600 by 800, with bars of 100 above and below.
  const Vec2 ratio = Vec2(outputSize) / Screen::Size();
  const Vec2 exact = Screen::Size() * std::min(ratio.x, ratio.y);
  const Vec2i size{std::max(std::round(exact.x), 1.0f), std::max(std::round(exact.y), 1.0f)};
  const Vec2i corner = (outputSize - size) / 2;
  return {corner, corner + size};
}

struct Renderer::State {
  State(SDL_Renderer& target, ArtPatience patience) : target(&target), patience(patience) {}

  // Tells whether the frame differs from the one before.
  bool Build(ArtPatience patience);
  void FitTexture();
  bool UploadPictures();
  void Submit();

  SDL_Renderer* target;
  ArtPatience patience;
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture{nullptr, SDL_DestroyTexture};
  Vec2i textureSize{0};
  Vec2i outputSize{0};
  FrameBuilder builder;
  DrawList list;
  DrawList previousList;
  // Set from the start, so that the first frame is shown whatever `Build` reports.
  bool isInvalid = true;
  // Makes `Submit` leave out textured batches for one frame, after which `Present` turns it into
  // `isInvalid`.
  bool holdsBackPictures = false;
};

bool Renderer::State::Build(ArtPatience patience) {
  const Vec2i previousSize = outputSize;
  SDL_GetRendererOutputSize(target, &outputSize.x, &outputSize.y);
  // Keeps the last frame for the comparison below without copying it.
  std::swap(list, previousList);
  builder.Build(Letterbox(outputSize), list, patience);
  // The upload comes first because `||` stops at the first true value: pictures must reach the
  // texture even when the size has changed.
  return UploadPictures() || outputSize != previousSize || list != previousList;
}

void Renderer::State::FitTexture() {
  const Vec2i size = builder.GetAtlas().Size();
  if (textureSize == size) return;
  textureSize = size;
  // Frees the old texture before the new one is made, so that both need not fit in memory
  // together.
  texture.reset();
  texture.reset(SDL_CreateTexture(target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
  if (!texture) Log::Error("The texture atlas could not be made: {}", SDL_GetError());
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
}

bool Renderer::State::UploadPictures() {
  // A size of zero means that no texture has been made yet. Returning early leaves the uploads in
  // the atlas for a later frame.
  if (textureSize == Vec2i{0} && patience.first != ArtPatience{}.first) {
    // The first frame of a window that does not wait for its pictures draws nothing from the atlas. Making
    // the texture takes about as long as a whole frame on software OpenGL, and so does the first drawing from
    // it: the frame that makes it leaves its pictures to the next.
    if (std::ranges::none_of(list.batches,
                             [](const Batch& batch) { return batch.shading == Shading::Textured; }))
      return false;
    holdsBackPictures = true;
  }
  FitTexture();
  Atlas& atlas = builder.GetAtlas();
  std::vector<Atlas::Upload> uploads = atlas.TakeUploads();
  for (const auto& [position, bitmap] : uploads) {
    const SDL_Rect area{position.x, position.y, bitmap.size.x, bitmap.size.y};
    // The last argument is the length of one row in bytes.
    SDL_UpdateTexture(texture.get(), &area, bitmap.pixels.data(), area.w * static_cast<int>(sizeof(Pixel)));
  }
  // Noted before the move below empties the vector. The pixels may go by then, since SDL has taken
  // them over into the texture.
  const bool hasUploads = !uploads.empty();
  builder.Discard(std::move(uploads));
  return hasUploads;
}

void Renderer::State::Submit() {
  SDL_SetRenderDrawColor(target, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
  SDL_RenderClear(target);
  for (const Batch& batch : list.batches) {
    if (batch.clip.IsEmpty() || (holdsBackPictures && batch.shading == Shading::Textured)) continue;
    const SDL_Rect clip = ToSdl(batch.clip);
    const Vertex& first = list.vertices[batch.firstVertex];
    SDL_RenderSetClipRect(target, &clip);
    SDL_SetRenderDrawBlendMode(target,
                               batch.shading == Shading::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Position, colour and uv lie interleaved in `Vertex`, so each pointer starts at the batch's
    // first vertex and steps by the size of a whole one. The indices therefore count from that
    // vertex, not from the start of the list.
    SDL_RenderGeometryRaw(target, batch.shading == Shading::Textured ? texture.get() : nullptr,
                          &first.position.x, sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&first.color),
                          sizeof(Vertex), &first.uv.x, sizeof(Vertex), batch.vertexCount,
                          &list.indices[batch.firstIndex], batch.indexCount, sizeof(list.indices[0]));
  }
  // The clip is state of `target` and would outlast this frame.
  SDL_RenderSetClipRect(target, nullptr);
}

Renderer::Renderer(SDL_Renderer& target, ArtPatience patience)
    : state(std::make_unique<State>(target, patience)) {}

Renderer::~Renderer() = default;

bool Renderer::Present() {
  // `Build` stands first so that it runs even when the frame is invalid, as `Submit` draws what it
  // made.
  if (!state->Build(state->patience) && !state->isInvalid) return false;
  state->Submit();
  SDL_RenderPresent(state->target);
  // A frame that held back its pictures forces the next one to be drawn, even if its list is the
  // same.
  state->isInvalid = std::exchange(state->holdsBackPictures, false);
  return true;
}

void Renderer::Invalidate() {
  state->isInvalid = true;
}

void Renderer::SavePng(const std::string& path) {
  state->Build({});
  state->holdsBackPictures = false;
  state->Submit();
  // This frame is not presented, yet the next `Build` will compare against it. Without this, an
  // equal frame would be skipped and the window would keep its older content.
  Invalidate();

  const SDL_Rect area = ToSdl(Letterbox(state->outputSize));
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
      SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
  // The pixels are read before any present, after which SDL no longer guarantees what the back
  // buffer holds.
  if (!shot ||
      SDL_RenderReadPixels(state->target, &area, shot->format->format, shot->pixels, shot->pitch) != 0 ||
      IMG_SavePNG(shot.get(), path.c_str()) != 0) {
    throw std::runtime_error("The screenshot " + path + " could not be saved: " + SDL_GetError());
  }
}

}  // namespace tandrel

#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/draw/frame_builder.h"

struct SDL_Renderer;

namespace tandrel {

// Where the logical screen lies in an output of that many pixels: as large as fits, in the middle.
Rect Letterbox(Vec2i outputSize);

// Shows the running engine's scene through SDL. It must not outlive `target`.
class Renderer {
 public:
  // `Present` waits for new art as long as `patience` says; `SavePng` waits for all of it.
  explicit Renderer(SDL_Renderer& target, ArtPatience patience = {});
  ~Renderer();

  // Draws and presents a frame, unless it would equal the last one. Tells whether it did.
  bool Present();
  // Makes the next `Present` draw, for when the window has lost its content.
  void Invalidate();
  // The screen as it is now, without the bars around it. Throws `std::runtime_error` on failure.
  void SavePng(const std::string& path);

 private:
  struct State;

  std::unique_ptr<State> state;
};

}  // namespace tandrel

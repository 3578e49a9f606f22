#include "platform/desktop/display.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/screen.h"
#include "engine/draw/renderer.h"
#include "platform/desktop/sdl_subsystem.h"

namespace tandrel {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;
constexpr float kSmallestScale = 0.2f;
constexpr int kIconSize = 256;
// A frame in the window waits this long for new art, which leaves it time to be drawn at 60 a second. One
// that has had to empty the atlas waits longer, as it would otherwise show hardly anything; the first, over
// a plain background, shows its art as it comes.
constexpr ArtPatience kWindowPatience{.ordinary = std::chrono::milliseconds(4),
                                      .afterReset = std::chrono::milliseconds(7),
                                      .first = std::chrono::milliseconds(0)};

[[noreturn]] void FailTo(const char* action) {
  throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// Left to itself, SDL would fall back on a driver that shows nothing.
void ChooseDesktopDrivers() {
  if (IsSet("SDL_VIDEODRIVER")) return;
  const bool hasX11 = IsSet("DISPLAY");
  const bool hasWayland = IsSet("WAYLAND_DISPLAY");
  if (!hasX11 && !hasWayland) {
    throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, !hasWayland ? "x11" : hasX11 ? "x11,wayland" : "wayland");
}

Vec2i FitToDesktop(Vec2 screenSize) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) FailTo("measure the desktop");
  const Vec2 scale = Vec2(desktop.w, desktop.h) * kShareOfDesktop / screenSize;
  // The height follows from a whole width, so that rounding leaves no sliver of a bar.
  const float width = std::floor(screenSize.x * std::clamp(std::min(scale.x, scale.y), kSmallestScale, 1.0f));
  return {width, std::round(width * screenSize.y / screenSize.x)};
}

// Mesa leaks each time it is unloaded, and is slow to load again, so it stays for the life of the process.
void KeepGraphicsDriverLoaded() {
  [[maybe_unused]] static const bool isLoaded =
      SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// None when the file can't be read.
Surface RasterizeIcon(const std::string& path) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return {nullptr, SDL_FreeSurface};
  Surface icon(IMG_LoadSizedSVG_RW(file, kIconSize, kIconSize), SDL_FreeSurface);
  SDL_RWclose(file);
  return icon;
}

}  // namespace

struct Display::State {
  State() {
    if (!video.IsRunning()) FailTo("open the display");
  }

  void Open(const char* title, Vec2i size, Uint32 windowFlags, Uint32 rendererFlags) {
    window.reset(
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, windowFlags));
    if (!window) FailTo("open a window");
    target.reset(SDL_CreateRenderer(window.get(), -1, rendererFlags));
    if (!target) FailTo("draw in the window");
  }

  // Made late, because a display is opened before the engine starts.
  Renderer& Scene() { return renderer ? *renderer : renderer.emplace(*target, patience); }

  SdlSubsystem video{SDL_INIT_VIDEO};
  ArtPatience patience;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> target{nullptr, SDL_DestroyRenderer};
  std::optional<Renderer> renderer;
};

Display::Display(std::unique_ptr<State> state) : state(std::move(state)) {}

Display::~Display() = default;

std::unique_ptr<Display> Display::Window(const char* title, Vec2i screenSize, const std::string& iconPath) {
  ChooseDesktopDrivers();
  // SDL's defaults suit a full-screen game, not a small window among others.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  auto state = std::make_unique<State>();
  state->patience = kWindowPatience;
  // Drawn while the graphics driver starts, which takes longer.
  std::future<Surface> icon = std::async(std::launch::async, RasterizeIcon, iconPath);
  state->Open(title, FitToDesktop(screenSize),
              SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, SDL_RENDERER_PRESENTVSYNC);
  const Vec2i smallest = Vec2(screenSize) * kSmallestScale;
  SDL_SetWindowMinimumSize(state->window.get(), smallest.x, smallest.y);
  if (const Surface picture = icon.get()) SDL_SetWindowIcon(state->window.get(), picture.get());
  SDL_ShowWindow(state->window.get());
  return std::unique_ptr<Display>(new Display(std::move(state)));
}

std::unique_ptr<Display> Display::Offscreen(Vec2i screenSize) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nobody reads the events into which SDL would turn SIGINT and SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  KeepGraphicsDriverLoaded();

  auto state = std::make_unique<State>();
  state->Open("", screenSize, 0, 0);
  return std::unique_ptr<Display>(new Display(std::move(state)));
}

bool Display::Present() {
  return state->Scene().Present();
}

void Display::Invalidate() {
  state->Scene().Invalidate();
}

void Display::Raise() {
  SDL_Window* window = state->window.get();
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window);
  SDL_RaiseWindow(window);
}

void Display::SavePng(const std::string& path) {
  state->Scene().SavePng(path);
}

Vec2 Display::ToScreen(Vec2i windowPoint) const {
  Vec2i points;
  Vec2i pixels;
  SDL_GetWindowSize(state->window.get(), &points.x, &points.y);
  SDL_GetRendererOutputSize(state->target.get(), &pixels.x, &pixels.y);
  const Vec2 fromBottomLeft = Vec2(windowPoint.x, points.y - windowPoint.y) * Vec2(pixels) / Vec2(points);
  const Rect screen = Letterbox(pixels);
  return (fromBottomLeft - screen.min) / screen.Size() * Screen::Size();
}

}  // namespace tandrel

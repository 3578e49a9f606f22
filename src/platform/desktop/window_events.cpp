/*
 * Turns SDL's events into an `InputFrame` for each frame. `Poll` and `Await` empty SDL's queue
 * into the pointer, the held keys, the wheel's sum and the keystrokes, from which `NextFrame`
 * builds its answer. Pointer steps leave one at a time, but the wheel and keystrokes leave all at
 * once, so a second call would find those two empty.
 */
#include "platform/desktop/window_events.h"

#include <optional>
#include <utility>

#include <SDL.h>

#include "platform/desktop/display.h"

namespace tandrel {
namespace {

constexpr std::pair<SDL_Keycode, EditKey> kEditKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete}, {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_UP, EditKey::Up},         {SDLK_DOWN, EditKey::Down},
    {SDLK_HOME, EditKey::Home},           {SDLK_END, EditKey::End},       {SDLK_RETURN, EditKey::Enter},
    {SDLK_KP_ENTER, EditKey::Enter},
};

bool IsPaste(const SDL_Keysym& key) {
  return (key.sym == SDLK_v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT);
}

std::string ClipboardText() {
  char* clipboard = SDL_GetClipboardText();
  std::string text = clipboard ? clipboard : "";
  SDL_free(clipboard);
  return text;
}

// Letters give nothing here: they arrive as `SDL_TEXTINPUT`, and would otherwise be entered twice.
std::optional<Keystroke> ToKeystroke(const SDL_Keysym& key) {
  if (IsPaste(key)) return Keystroke{EditKey::None, ClipboardText()};
  for (const auto& [code, editKey] : kEditKeys) {
    if (code == key.sym) return Keystroke{editKey, {}};
  }
  return std::nullopt;
}

}  // namespace

void WindowEvents::Poll() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

bool WindowEvents::Await(std::chrono::milliseconds limit) {
  // Given no event to fill, SDL leaves the one it found in its queue, where `Poll` then handles
  // it.
  if (SDL_WaitEventTimeout(nullptr, static_cast<int>(limit.count())) == 0) return false;
  Poll();
  return true;
}

InputFrame WindowEvents::NextFrame() {
  const PointerQueue::State state = pointer.NextFrame();
  return {state.position, state.isDown, heldKeys.NextFrame(), std::exchange(wheel, 0),
          std::exchange(keystrokes, {})};
}

void WindowEvents::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    isQuitRequested = true;
  } else if (event.type == SDL_WINDOWEVENT) {
    HandleWindow(event);
  } else if (hasFocus) {
    // Without focus, input is dropped, releases included.
    HandleInput(event);
  }
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      hasFocus = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      hasFocus = false;
      // Releases that come after this are not handled, so a button or key held now would otherwise
      // stay down.
      pointer.Release();
      heldKeys.ReleaseAll();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      display.Invalidate();
      break;
    default:
      break;
  }
}

void WindowEvents::HandleInput(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      pointer.Move(display.ToScreen({event.motion.x, event.motion.y}));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        pointer.Press(display.ToScreen({event.button.x, event.button.y}));
      } else {
        // Negated to keep clear of the scancodes: the right button, 3, is held as -3.
        heldKeys.Press(-event.button.button);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        pointer.Release();
      } else {
        heldKeys.Release(-event.button.button);
      }
      break;
    case SDL_MOUSEWHEEL:
      // Several turns may come between frames: 0.5 and then 0.25 reach the game as 0.75.
      wheel += event.wheel.preciseY;
      break;
    case SDL_TEXTINPUT:
      keystrokes.push_back({EditKey::None, event.text.text});
      break;
    case SDL_KEYDOWN:
      heldKeys.Press(event.key.keysym.scancode);
      // A key held down repeats this event. `heldKeys` ignores the repeats, but each one adds a
      // keystroke, so holding Backspace goes on deleting.
      if (auto keystroke = ToKeystroke(event.key.keysym)) keystrokes.push_back(std::move(*keystroke));
      break;
    case SDL_KEYUP:
      heldKeys.Release(event.key.keysym.scancode);
      break;
    default:
      break;
  }
}

}  // namespace tandrel

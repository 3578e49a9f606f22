// Preloaded into a program, it writes a byte to the standard output after each frame that is presented.
#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_RenderPresent(struct SDL_Renderer* renderer) {
  static const auto present =
      reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  present(renderer);
  [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, ".", 1);
}

// Preloaded into a program, it prints the time of day at which that program shows its first picture.

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <utility>

extern "C" void SDL_GL_SwapWindow(void* window) {
  static const auto swap = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  static bool shown = false;
  swap(window);
  if (std::exchange(shown, true)) return;
  const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
  std::printf("%.4f\n", now.count());
  std::fflush(stdout);
}

#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace Engine {
struct DrawList;
}

namespace Platform {

class GlRenderer;

// An SDL window, on a display or on none, with its OpenGL ES context and the renderer that uses it.
class GlWindow {
 public:
  // Throws, saying why, when there is no display or no context. `size` shrinks to fit the display.
  GlWindow(Engine::Vec2 size, bool offscreen);
  ~GlWindow();

  SDL_Window* Handle() const { return window_.get(); }
  int Samples() const;
  void Draw(const Engine::DrawList& picture);
  // Waits until everything drawn is done.
  void Finish();
  bool SaveAsPng(const Engine::DrawList& picture, const std::string& path);

 private:
  struct Video {
    explicit Video(bool offscreen);
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::unique_ptr<GlRenderer> renderer_;
};

// The size, or the largest of its shape that leaves room for a window's frame on the display.
Engine::Vec2 FittedToDisplay(Engine::Vec2 size, int display);

}  // namespace Platform

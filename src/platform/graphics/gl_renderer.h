#pragma once

#include <optional>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/ui_renderer.h"
#include "platform/graphics/world_renderer.h"

namespace Platform {

// Turns draw lists into pixels with the OpenGL ES context that is current.
class GlRenderer {
 public:
  // An offscreen renderer draws into a buffer of its own, which can have any size.
  explicit GlRenderer(bool offscreen);

  // Leaves the picture in the bound framebuffer.
  void Draw(const Engine::DrawList& list);
  Bitmap Capture(const Engine::DrawList& list);
  // 0 where the processor does the drawing, for which multisampling is too slow.
  int Samples() const { return samples_; }

 private:
  struct Target {
    Target(Engine::Vec2 pixels, int samples);

    Engine::Vec2 size;
    GlFramebuffer framebuffer;
    GlRenderbuffer color, depth;
  };

  static GLuint Prepared(std::optional<Target>& target, Engine::Vec2 size, int samples);

  bool offscreen_;
  int samples_;
  std::optional<Target> multisampled_, plain_;
  WorldRenderer world_;
  UiRenderer ui_;
};

}  // namespace Platform

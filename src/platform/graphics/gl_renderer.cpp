/*
 * Draws a frame in layers: the backdrop, the cubes, then the interface on top. Where there are
 * cubes to smooth, the first two go into a multisampled buffer, which is resolved into a plain one
 * and, unless the renderer is offscreen, copied on to the window. The interface comes after the
 * copies and lands in whichever framebuffer they left bound. Capture() draws a frame and reads it
 * back from that same framebuffer.
 */
#include "platform/graphics/gl_renderer.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Platform {

using namespace Engine;

namespace {

// Needs a current context, since both the name and the limit come from the driver. A limit of 8
// gives 4 samples, a limit of 2 gives 2.
int AffordableSamples() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader", "Software"}) {
    if (name.find(software) != name.npos) return 0;
  }
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  return std::min(most, 4);
}

}  // namespace

GlRenderer::Target::Target(Vec2 pixels, int samples) : size(pixels) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, int(size.x), int(size.y));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(color, GL_RGB8, GL_COLOR_ATTACHMENT0);
  attach(depth, GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT);
}

// The samples are counted before the world renderer is built, which relies on samples_ being
// declared ahead of world_.
GlRenderer::GlRenderer(bool offscreen)
    : offscreen_(offscreen), samples_(AffordableSamples()), world_(samples_ > 0) {
  // Colours arrive already multiplied by their alpha, so the source is added as it is.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glReleaseShaderCompiler();  // Every program is built by now, and Mesa's compiler holds 8 MB.
}

GLuint GlRenderer::Prepared(std::optional<Target>& target, Vec2 size, int samples) {
  // Only the size is compared. The number of samples need not be, because each target is always
  // requested with the same one.
  if (!target || target->size != size) target.emplace(size, samples);
  return target->framebuffer;
}

void GlRenderer::Draw(const DrawList& list) {
  const Vec2 size = list.ScreenSize;
  // Only the cubes have edges to smooth. Their samples are resolved into a buffer of the same format,
  // since the window's own may be of another.
  const bool smooths = samples_ > 0 && !list.Cubes.empty();
  // Framebuffer 0 is the window. Without smoothing, a window is drawn into directly and both
  // copies below do nothing; with it, the picture goes from multisampled_ to plain_ to the window.
  const GLuint plain = offscreen_ || smooths ? Prepared(plain_, size, 0) : 0;
  const GLuint scene = smooths ? Prepared(multisampled_, size, samples_) : plain;
  const auto copy = [width = int(size.x), height = int(size.y)](GLuint from, GLuint to) {
    if (from == to) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Binds `to` for reading as well as drawing, so that the interface and Capture() both use it.
    glBindFramebuffer(GL_FRAMEBUFFER, to);
  };

  glBindFramebuffer(GL_FRAMEBUFFER, scene);
  ui_.DrawBackdrop(list);
  world_.Draw(list);
  copy(scene, plain);
  if (!offscreen_) copy(plain, 0);
  ui_.DrawInterface(list);
}

Bitmap GlRenderer::Capture(const DrawList& list) {
  Draw(list);
  Bitmap bitmap(int(list.ScreenSize.x), int(list.ScreenSize.y));
  const int width = bitmap.Width(), height = bitmap.Height();
  std::vector<std::uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

  std::uint8_t* out = bitmap.Pixels();
  // OpenGL hands over the bottom row first and the bitmap wants the top one, so the rows are taken
  // from the last to the first.
  for (std::ptrdiff_t y = height - 1; y >= 0; --y) {
    const std::uint8_t* in = rgba.data() + y * width * 4;
    for (int x = 0; x < width; ++x, in += 4) {
      // Red and blue change places, and the picture is made opaque.
      out = std::ranges::copy(std::array<std::uint8_t, 4>{in[2], in[1], in[0], 255}, out).out;
    }
  }
  return bitmap;
}

}  // namespace Platform

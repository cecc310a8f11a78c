/*
 * Starts SDL video, opens a window with an OpenGL ES 3 context, and gives drawing to the renderer.
 * The members are built in that order and destroyed in reverse, so the renderer goes while its
 * context still exists, and video stops last.
 */
#include "platform/gl_window.h"

#include <SDL.h>

#include <algorithm>
#include <glm/common.hpp>
#include <stdexcept>

#include "platform/graphics/gl_renderer.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr Vec2 kFrameAllowance{16, 56};
constexpr int kSmallestSide = 240;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// Video must be running, because SDL returns null for the driver before that.
bool HasNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver == "offscreen" || driver == "dummy";
}

}  // namespace

Vec2 FittedToDisplay(Vec2 size, int display) {
  SDL_Rect usable;
  if (HasNoDisplay() || SDL_GetDisplayUsableBounds(display, &usable) != 0) return size;
  // The smaller ratio keeps the shape, and 1 prevents enlarging. For 1600 x 1200 on a usable 1296
  // x 776, the ratios are 0.8 and 0.6, so the window becomes 960 x 720.
  const Vec2 room = (Vec2(usable.w, usable.h) - kFrameAllowance) / size;
  return glm::floor(size * std::min({room.x, room.y, 1.f}));
}

GlWindow::Video::Video(bool offscreen) {
  // The override priority beats a driver named in the environment. The plain hint below cannot
  // replace it.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Where Wayland cannot be, its library complains aloud at being tried.
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("WAYLAND_SOCKET"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  // In a window, SDL turns signals into quit events for the loop to handle. Offscreen, they keep
  // their usual effect.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  // Without these two, SDL would report one touch or click a second time as the other kind.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display");
  // SDL falls back on a display that nobody sees, and the game would seem to hang.
  if (HasNoDisplay() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // The destructor does not run when the constructor throws, so video is stopped here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("there is no display");
  }
}

GlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(Vec2 size, bool offscreen)
    : video_(offscreen), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);

  size = FittedToDisplay(size, 0);
  window_.reset(SDL_CreateWindow("Velkos", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                                 int(size.y),
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) Fail("no OpenGL ES window can be opened");
  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) Fail("there is no OpenGL ES 3 context");
  SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
  // The swap then waits for the display where the driver allows it; elsewhere the loop's own sleep
  // sets the pace.
  SDL_GL_SetSwapInterval(1);
  // A window on no display keeps the pixels that it was made with, whatever its size.
  renderer_ = std::make_unique<GlRenderer>(HasNoDisplay());
}

// Defined here because unique_ptr needs the complete GlRenderer to delete it, and the header only
// declares it.
GlWindow::~GlWindow() = default;

int GlWindow::Samples() const { return renderer_->Samples(); }

void GlWindow::Draw(const DrawList& picture) { renderer_->Draw(picture); }

void GlWindow::Finish() { glFinish(); }

bool GlWindow::SaveAsPng(const DrawList& picture, const std::string& path) {
  return renderer_->Capture(picture).SaveAsPng(path.c_str());
}

}  // namespace Platform

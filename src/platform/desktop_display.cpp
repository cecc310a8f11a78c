/*
 * Gives the engine its display, either as a window or as an offscreen picture, and remembers the
 * window's shape between runs. Reshape stores the shape and resizes at once; OpeningSize reads it
 * back before any display exists, which is why it takes the store itself.
 */
#include "platform/desktop_display.h"

#include <SDL.h>

#include <algorithm>

#include "engine/services/storage.h"
#include "engine/ui/canvas.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr std::string_view kLandscapeKey = "windowIsLandscape";
constexpr int kTitleBarHeight = 36;

Vec2 DefaultSize(bool landscape) { return landscape ? Canvas::kLandscapeSize : Canvas::kPortraitSize; }

}  // namespace

Vec2 DesktopDisplay::OpeningSize(Store& store) {
  // Reshape stores true as 1; any other value opens in portrait.
  return DefaultSize(Storage(store).Open("platform").GetInt(kLandscapeKey) == 1);
}

void DesktopDisplay::Reshape(bool landscape) {
  Storage::PlatformSettings().SetInt(kLandscapeKey, landscape);
  Resize(DefaultSize(landscape));
}

bool DesktopDisplay::SaveAsPng(const DrawList& picture, const std::string& path) {
  return Window().SaveAsPng(picture, path);
}

// SDL may begin with text input on, so it is turned off until SetTextInput asks for it. This must
// follow window_, which starts SDL's video.
WindowDisplay::WindowDisplay(Vec2 size) : window_(size, false) { SDL_StopTextInput(); }

Vec2 WindowDisplay::Size() {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_.Handle(), &width, &height);
  // At least 1 by 1, so that nobody divides by zero.
  return {std::max(width, 1), std::max(height, 1)};
}

void WindowDisplay::SetTextInput(bool wanted) { wanted ? SDL_StartTextInput() : SDL_StopTextInput(); }

void WindowDisplay::Draw(const DrawList& picture) {
  window_.Draw(picture);
  // The overlay goes over the finished picture, but before the swap that shows it.
  if (overlay_) overlay_->Draw();
  SDL_GL_SwapWindow(window_.Handle());
}

// The window keeps its middle where it is, as far as the display allows.
void WindowDisplay::Resize(Vec2 size) {
  SDL_Window* window = window_.Handle();
  const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
  size = FittedToDisplay(size, display);
  const int width = int(size.x), height = int(size.y);
  SDL_Rect old, usable;
  // A maximized window must be restored before it is measured and resized.
  SDL_RestoreWindow(window);
  SDL_GetWindowPosition(window, &old.x, &old.y);
  SDL_GetWindowSize(window, &old.w, &old.h);
  SDL_SetWindowSize(window, width, height);
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
  // Growing from 400 to 800 wide at x 100 gives 100 - 200 = -100, which the last line raises to
  // the usable left edge. That limit comes last, so a window too large for the area still shows
  // its top left corner and title bar.
  const int x = std::min(old.x + (old.w - width) / 2, usable.x + usable.w - width);
  const int y = std::min(old.y + (old.h - height) / 2, usable.y + usable.h - height);
  SDL_SetWindowPosition(window, std::max(x, usable.x), std::max(y, usable.y + kTitleBarHeight));
}

float WindowDisplay::RefreshSeconds() const {
  SDL_DisplayMode mode;
  const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.Handle()), &mode) == 0;
  // SDL reports 0 for an unknown rate; that, and anything else below 30, counts as 60.
  return 1 / float(known && mode.refresh_rate >= 30 ? mode.refresh_rate : 60);
}

void OffscreenDisplay::Draw(const DrawList& picture) {
  Window().Draw(picture);
  Window().Finish();
}

GlWindow& OffscreenDisplay::Window() {
  // The renderer brings its own pixels, so the window's may be few.
  if (!window_) window_ = std::make_unique<GlWindow>(Vec2(16), true);
  return *window_;
}

}  // namespace Platform

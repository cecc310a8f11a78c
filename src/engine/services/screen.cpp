#include "engine/services/screen.h"

#include "engine/core/component.h"
#include "engine/services/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/orientation_detector.h"
#include "engine/ui/theme.h"
#include "engine/world/world_picture.h"

namespace Engine {
namespace {

// The app starts upright and takes up a stored landscape choice a few frames later. A window that was
// left wide must not flap meanwhile, so no wish is carried out before this many seconds have passed.
constexpr double kSettleSeconds = 0.9;

void Compose(DrawList& list) {
  const Palette& colors = Theme::Get().Current();
  list.ScreenSize = Screen::Size();
  list.CanvasScale = Canvas::Scale();
  list.Glow = colors.Glow;
  list.Deep = colors.Deep;
  list.Accent = colors.Accent;
  list.Sheet.reset();
  list.Cubes.clear();
  list.Cameras.clear();
  list.Quads.clear();
  DrawWorld(list);
  Canvas::DrawAll(list);
}

}  // namespace

Screen::Screen(Display& display)
    : display_(display),
      landscape_(display.Size().x > display.Size().y),
      shown_(std::make_unique<DrawList>()),
      next_(std::make_unique<DrawList>()) {}

Screen::~Screen() = default;

void Screen::SetOrientation(ScreenOrientation orientation) {
  Get().wantsLandscape_ =
      orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
  Get().Update();
}

void Screen::Update() {
  if (Time::Now() < kSettleSeconds || wantsLandscape_.value_or(landscape_) == landscape_) return;
  // The wish trails the layout. While the layout has the window's shape, it is about to be taken back.
  const UiOrientation shape = landscape_ ? UiOrientation::Landscape : UiOrientation::Portrait;
  if (OrientationDetector::Get().Current() == shape) return;
  landscape_ = !landscape_;
  display_.Reshape(landscape_);
}

bool Screen::SavePicture(const std::string& path) {
  DrawList picture;
  Compose(picture);
  return Get().display_.SaveAsPng(picture, path);
}

bool Screen::Present() {
  Compose(*next_);
  if (*next_ == *shown_) return false;
  std::swap(next_, shown_);
  display_.Draw(*shown_);
  return true;
}

void Screen::Invalidate() { shown_->ScreenSize = {0, 0}; }

}  // namespace Engine

/*
 * Turns the tree of rectangles into the quads of a DrawList. Scale() relates canvas units to
 * pixels, LayOut() uses it to walk the canvases from back to front, and DrawAll() hands the
 * widgets of each rectangle in that order a Painter. The widgets draw in canvas units, and Add()
 * attaches the rectangle's transform, clip and opacity to each quad.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/services/draw_list.h"
#include "engine/services/screen.h"
#include "engine/ui/orientation_detector.h"

namespace Engine {
namespace {

bool layingOut = false;

}  // namespace

float Canvas::Scale() {
  const bool portrait = OrientationDetector::Get().Current() == UiOrientation::Portrait;
  const Vec2 ratio = Screen::Size() / (portrait ? kPortraitSize : kLandscapeSize);
  // The smaller ratio keeps the whole reference size in view: 1080 by 2400 pixels in portrait give
  // min(2, 2.5) = 2, so the canvas is 540 by 1200. The lower limit keeps LayOut() from dividing by
  // 0 when the screen has no size.
  return std::max(std::min(ratio.x, ratio.y), 0.01f);
}

std::vector<RectTransform*> Canvas::LayOut() {
  std::vector<RectTransform*> order;
  // An item that a list makes during the layout may ask for one.
  if (std::exchange(layingOut, true)) return order;

  std::vector<Canvas*> canvases = All();
  // Stable, so canvases of equal order stay as All() lists them.
  std::ranges::stable_sort(canvases, {}, &Canvas::Order);
  const float scale = Scale();
  const Rect screen = Rect::Between({0, 0}, Screen::Size());
  const Rect area = Rect::Between({0, 0}, Screen::Size() / scale);
  for (Canvas* canvas : canvases) {
    RectTransform::Of(canvas->Owner()).LayOut(area, {{0, 0}, {scale, 0}, {0, scale}}, screen, 1, order);
  }
  layingOut = false;
  return order;
}

void Canvas::DrawAll(DrawList& list) {
  for (const RectTransform* rect : LayOut()) {
    if (rect->Widgets().empty() || rect->Opacity() <= 0) continue;
    if (rect->ScreenRect().Intersection(rect->ScreenClip()).IsEmpty()) continue;
    Painter painter(list, *rect);
    for (Widget* widget : rect->Widgets()) {
      if (widget && widget->IsEnabled()) widget->Draw(painter);
    }
  }
}

void Painter::Add(auto quad) {
  quad.Tint.A *= area_.Opacity();
  if (quad.Tint.A <= 0 || quad.Area.IsEmpty()) return;
  quad.ToScreen = area_.ToScreen();
  quad.Clip = area_.ScreenClip();
  list_.Quads.push_back(std::move(quad));
}

using Quad = DrawList::Quad;

void Painter::Box(const Rect& rect, Color color, float radius, float outline, float softness) {
  // At most half the shorter side: Image::kRound on a box of 100 by 40 becomes 20, which makes a
  // pill.
  radius = std::min({radius, rect.Width / 2, rect.Height / 2});
  Add(Quad{.Area = rect, .Tint = color, .Radius = radius, .Outline = outline, .Softness = softness});
}

void Painter::Glow(const Rect& rect, float alpha) {
  Add(Quad{.Type = Quad::Kind::Glow, .Area = rect, .Tint = kWhite.WithAlpha(alpha)});
}

void Painter::Text(std::shared_ptr<const TextLayout> text, Vec2 lowerLeft, Color color) {
  const Rect rect = Rect::Between(lowerLeft, lowerLeft + text->Size);
  Add(Quad{.Type = Quad::Kind::Text, .Area = rect, .Tint = color, .Text = std::move(text)});
}

void Painter::Tile(std::shared_ptr<const Face> face, const Rect& rect, Color color) {
  Add(Quad{.Type = Quad::Kind::Tile, .Area = rect, .Tint = color, .Tile = std::move(face)});
}

}  // namespace Engine

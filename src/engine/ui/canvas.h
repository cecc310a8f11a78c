#pragma once

#include <memory>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace Engine {

struct DrawList;
struct Face;
struct TextLayout;

// The root of a tree of rectangles, covering the screen.
class Canvas final : public Listed<Canvas> {
 public:
  // The sizes that the layouts are drawn for. Another screen shows at least this much, undistorted.
  static constexpr Vec2 kPortraitSize{540, 960};
  static constexpr Vec2 kLandscapeSize{1280, 800};

  explicit Canvas(int order = 0) : Order(order) {}

  int Order;  // Higher is in front.

  // Pixels to a canvas unit.
  static float Scale();
  // Lays out every canvas and lists the visible rectangles from back to front. Layout happens on
  // demand, so a frame that is neither drawn nor touched pays nothing for it.
  static std::vector<RectTransform*> LayOut();
  static void DrawAll(DrawList& list);

 private:
  void OnAttach() override { RectTransform::Of(Owner()); }
};

// Draws for the widgets of one rectangle, in canvas units.
class Painter {
 public:
  Painter(DrawList& list, const RectTransform& area) : list_(list), area_(area) {}

  void Box(const Rect& rect, Color color, float radius = 0, float outline = 0, float softness = 0);
  // The theme's background.
  void Glow(const Rect& rect, float alpha);
  void Text(std::shared_ptr<const TextLayout> text, Vec2 lowerLeft, Color color);
  void Tile(std::shared_ptr<const Face> face, const Rect& rect, Color color);

 private:
  void Add(auto quad);

  DrawList& list_;
  const RectTransform& area_;
};

}  // namespace Engine

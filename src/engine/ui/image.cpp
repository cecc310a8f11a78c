/*
 * Draws an image in one of three ways: a box when the picture is empty, a shaped symbol, or up to
 * four cube faces. Radius, Outline and Softness apply to the box alone.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/world/material.h"

namespace Engine {
namespace {

constexpr float kGlyphShare = 0.8f;  // A colour glyph is wider than its type size.
constexpr float kTileGapShare = 0.025f;

}  // namespace

Sprite Sprite::Icon(std::string name) { return {.Symbol = std::move(name)}; }

Sprite Sprite::Glyph(std::string glyph) { return {.Symbol = std::move(glyph), .Typeface = Font::Regular}; }

Sprite Sprite::Tiles(const std::vector<Face>& faces) {
  Sprite sprite;
  // Each face is copied once here; copies of the sprite then share it.
  for (const Face& face : faces) sprite.Faces.push_back(std::make_shared<const Face>(face));
  return sprite;
}

Sprite Sprite::Tile(const Face& face) { return Tiles({face}); }

void Image::Draw(Painter& painter) {
  const Rect& bounds = Area().Bounds();
  if (Picture.IsEmpty()) return painter.Box(bounds, Fill.Resolved(), Radius, Outline, Softness);

  const Rect square = Rect::Around(bounds.Center(), Vec2(std::min(bounds.Width, bounds.Height)));
  if (Picture.Faces.empty()) return DrawSymbol(painter, square);
  if (Picture.Faces.size() == 1) return painter.Tile(Picture.Faces[0], square, Fill.Resolved());

  const Vec2 tile = square.Size() * (1 - kTileGapShare) / 2.f;
  // A square of 100 gives tiles of 48.75 with a gap of 2.5 between them. They run upper left,
  // upper right, lower left, lower right; faces after the fourth are not drawn.
  for (std::size_t i = 0; i < std::min<std::size_t>(Picture.Faces.size(), 4); ++i) {
    const Vec2 corner(i % 2, i < 2);
    const Vec2 min = square.At(corner) - tile * corner;
    painter.Tile(Picture.Faces[i], Rect::Between(min, min + tile), Fill.Resolved());
  }
}

void Image::DrawSymbol(Painter& painter, const Rect& square) {
  // Whole sizes only, so that the rounding of a moving rectangle does not shape it anew.
  const float size = std::round(square.Width * (Picture.Typeface == Font::Icons ? 1 : kGlyphShare));
  if (size <= 0) return;
  // The kept size starts at 0 and only sizes above 0 get here, so the first draw always shapes and
  // `symbol_` is set below.
  if (size != shapedSize_ || Picture.Symbol != shapedSymbol_) {
    shapedSize_ = size;
    shapedSymbol_ = Picture.Symbol;
    symbol_ = Typesetter::Get().Shape(Picture.Symbol, {.Typeface = Picture.Typeface, .Size = size}, 0, "en");
  }
  painter.Text(symbol_, square.Center() - symbol_->Size / 2.f, Fill.Resolved());
}

void GlowImage::Draw(Painter& painter) { painter.Glow(Area().Bounds(), 1); }

}  // namespace Engine

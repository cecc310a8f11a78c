/*
 * Keeps painted glyphs and tiles in one texture, so that each is painted once for each size and
 * place within a pixel. Glyph() and Tile() look up their key and paint on a miss; Insert() packs
 * the bitmap into shelves, rows filled from left to right and as tall as their tallest entry. Once
 * something does not fit, overflowed_ stays set and new entries come back empty until Clear() or
 * Grow() resets the texture and the caches together. Entries obtained before a reset are worthless
 * after it.
 */
#include "platform/graphics/ui_atlas.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "platform/graphics/bitmap.h"

namespace Platform {

using namespace Engine;

namespace {

// Blending is not gamma-correct, which leaves light strokes on a dark ground thinner than they were drawn.
void Thicken(const Bitmap& glyph) {
  // Lifts the middle and leaves both ends alone: 0 stays 0, 255 stays 255, and 128 becomes 128 +
  // 128 * 127 / 512 = 159. Glyphs are painted white, so all four bytes of a pixel are equal and
  // remain so.
  for (std::uint8_t& coverage : std::span(glyph.Pixels(), std::size_t(glyph.Width()) * glyph.Height() * 4)) {
    coverage = std::uint8_t(coverage + coverage * (255 - coverage) / 512);
  }
}

}  // namespace

void UiAtlas::Reset(int size) {
  size_ = size;
  texture_ = NewTexture(size, 1);
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  overflowed_ = false;
  fonts_.clear();
  tiles_.clear();
}

bool UiAtlas::Grow() {
  // From 512 the size can double three times, to 4096.
  if (size_ == kLargestSize) return false;
  Reset(2 * size_);
  return true;
}

// Every bitmap is clear along its edge, so entries may touch.
Rect UiAtlas::Insert(const Bitmap& bitmap) {
  const int width = bitmap.Width(), height = bitmap.Height();
  if (shelfX_ + width > size_) {
    // The next shelf starts below the tallest entry of this one, with no height of its own yet.
    shelfY_ += std::exchange(shelfHeight_, 0);
    shelfX_ = 0;
  }
  // Stays set even if a later, smaller bitmap would fit. The empty entries are cached as well, so
  // only a reset gives them another chance.
  overflowed_ |= width > size_ || shelfY_ + height > size_;
  if (overflowed_) return {};

  glBindTexture(GL_TEXTURE_2D, texture_);
  Upload(bitmap, shelfX_, shelfY_);
  shelfHeight_ = std::max(shelfHeight_, height);
  return {float(std::exchange(shelfX_, shelfX_ + width)), float(shelfY_), float(width), float(height)};
}

UiAtlas::Entry UiAtlas::Tile(const std::shared_ptr<const Face>& face, int pixels) {
  // The key shares ownership of the face, so its address cannot pass to another face while the
  // tile is cached.
  const auto [place, added] = tiles_.try_emplace({face, pixels});
  if (added) place->second.Texels = Insert(PaintFace(*face, pixels));
  return place->second;
}

UiAtlas::Entry UiAtlas::Glyph(PangoFont& font, PangoGlyph glyph, float pixelSize, int subpixel) {
  KnownFont& known = fonts_[&font];
  if (!known.font) {
    known.font.reset(PANGO_FONT(g_object_ref(&font)));
    PangoFontDescription* description = pango_font_describe(&font);
    known.hasColors = std::string_view(pango_font_description_get_family(description)).ends_with("Emoji");
    pango_font_description_free(description);
  }
  // Colour glyphs are drawn at whole pixels only, so one painting serves all four places.
  if (known.hasColors) subpixel = 0;
  const auto [place, added] = known.glyphs.try_emplace({glyph, pixelSize, subpixel});
  if (added) place->second = PaintGlyph(known, glyph, pixelSize, subpixel);
  return place->second;
}

UiAtlas::Entry UiAtlas::PaintGlyph(const KnownFont& known, PangoGlyph glyph, float pixelSize, int subpixel) {
  PangoRectangle ink;
  pango_font_get_glyph_extents(known.font.get(), glyph, &ink, nullptr);
  if (ink.width <= 0 || ink.height <= 0) return {};

  const float scale = pixelSize / kShapingSize;
  const auto pixels = [scale](int units) { return float(units) * scale / PANGO_SCALE; };
  // One clear pixel on each side, and one more on the right for the shift within a pixel. Ink from
  // 3.2 to 9.6 gets columns 2 to 12; shifted by 0.75 it ends at 10.35 and the last column stays
  // clear.
  const float left = std::floor(pixels(ink.x)) - 1, right = std::ceil(pixels(ink.x + ink.width)) + 2;
  const float top = std::floor(pixels(ink.y)) - 1, bottom = std::ceil(pixels(ink.y + ink.height)) + 1;

  const Bitmap bitmap(int(right - left), int(bottom - top));
  cairo_t* brush = bitmap.Brush();
  cairo_translate(brush, double(subpixel) / kSubpixels - left, -top);
  cairo_scale(brush, scale, scale);
  cairo_set_source_rgb(brush, 1, 1, 1);
  cairo_set_scaled_font(brush, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(known.font.get())));
  const cairo_glyph_t one{glyph, 0, 0};
  if (known.hasColors) {
    cairo_show_glyphs(brush, &one, 1);
  } else {
    // Filled as an outline, since Cairo would show a glyph only at a whole pixel.
    cairo_glyph_path(brush, &one, 1);
    cairo_fill(brush);
    Thicken(bitmap);
  }
  // `bottom` counts down from the baseline, while the corner is given upwards.
  return {Insert(bitmap), {left, -bottom}};
}

}  // namespace Platform

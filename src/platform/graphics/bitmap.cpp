/*
 * Paints pictures with Cairo in memory: the rounded, tinted tile of a face with its symbols, and
 * half-sized copies of a bitmap. PaintFace() scales the brush until the whole bitmap is one unit
 * wide, fills two nested rounded squares and fits text into rooms given in the same units. A
 * Bitmap owns both the surface and the brush that draws on it. Code that touches the bytes goes
 * through Pixels(), which first makes Cairo finish its pending drawing.
 */
#include "platform/graphics/bitmap.h"

#include <algorithm>
#include <string>

#include "engine/core/utf8.h"
#include "engine/world/material.h"
#include "platform/graphics/pango_typesetter.h"

namespace Platform {

using namespace Engine;

namespace {

// In shares of a face's side.
constexpr float kSeam = 0.014f;
constexpr float kRim = 0.04f;
constexpr float kCorner = 0.17f;
constexpr float kPictureSize = 0.72f;

void Use(cairo_t* brush, Color color) { cairo_set_source_rgb(brush, color.R, color.G, color.B); }

void RoundedSquare(cairo_t* brush, float inset) {
  // The arcs keep their centres whatever the inset, so the inner outline runs parallel to the
  // outer. The inset has to stay below kCorner: 0.014 + 0.04 leaves a radius of 0.116.
  const float radius = kCorner - inset, near = kCorner, far = 1 - kCorner;
  cairo_new_path(brush);
  cairo_arc(brush, far, far, radius, 0, kPi / 2);
  cairo_arc(brush, near, far, radius, kPi / 2, kPi);
  cairo_arc(brush, near, near, radius, kPi, 1.5 * kPi);
  cairo_arc(brush, far, near, radius, 1.5 * kPi, 2 * kPi);
  cairo_close_path(brush);
}

// Paints the text as large as fits into `room`, which is measured from the top.
void PaintWithin(cairo_t* brush, const std::string& text, const Rect& room) {
  const auto layout = NewLayout();
  SetFont(*layout, "Inter,Noto Sans Symbols2", PANGO_WEIGHT_BOLD);
  pango_layout_set_text(layout.get(), Utf8::Repaired(text).c_str(), -1);
  PangoRectangle ink;
  pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
  // Text without ink, such as a lone space, would make the scale a division by zero.
  if (ink.width <= 0 || ink.height <= 0) return;

  const float scale = std::min(room.Width / float(ink.width), room.Height / float(ink.height));
  cairo_save(brush);
  cairo_translate(brush, room.Center().x, room.Center().y);
  cairo_scale(brush, scale, scale);
  // The ink rarely starts at the layout's origin, so its own offset is taken off too; that puts
  // the middle of the ink on the room's centre.
  cairo_move_to(brush, -ink.x - ink.width / 2.0, -ink.y - ink.height / 2.0);
  pango_cairo_show_layout(brush, layout.get());
  cairo_restore(brush);
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      brush_(cairo_create(surface_.get()), cairo_destroy) {}

std::uint8_t* Bitmap::Pixels() const {
  cairo_surface_flush(surface_.get());
  return cairo_image_surface_get_data(surface_.get());
}

Bitmap Bitmap::Halved() const {
  Bitmap half(Width() / 2, Height() / 2);
  const std::ptrdiff_t row = std::ptrdiff_t{Width()} * 4;
  std::uint8_t* out = half.Pixels();
  for (std::ptrdiff_t y = 0, rows = half.Height(), bytes = row / 2; y < rows; ++y) {
    const std::uint8_t* in = Pixels() + 2 * y * row;
    for (std::ptrdiff_t i = 0; i < bytes; ++i) {
      // Steps over two source pixels for each one written. Byte 5 of the output is the green of
      // pixel 1; it starts from byte 5 / 4 * 8 + 5 % 4 = 9, the green of pixel 2, and takes in its
      // right, lower and diagonal neighbours. Adding 2 rounds to the nearest.
      const std::uint8_t* first = in + i / 4 * 8 + i % 4;
      *out++ = std::uint8_t((first[0] + first[4] + first[row] + first[row + 4] + 2) / 4);
    }
  }
  return half;
}

bool Bitmap::SaveAsPng(const char* path) const {
  // Halved() writes bytes behind Cairo's back, and Cairo has to be told before it reads them.
  cairo_surface_mark_dirty(surface_.get());
  return cairo_surface_write_to_png(surface_.get(), path) == CAIRO_STATUS_SUCCESS;
}

Bitmap PaintFace(const Face& face, int size) {
  Bitmap bitmap(size, size);
  cairo_t* brush = bitmap.Brush();
  cairo_scale(brush, size, size);

  // The tint times itself is a deeper shade of the same hue.
  RoundedSquare(brush, kSeam);
  Use(brush, Mix(face.Tint * face.Tint, kBlack, 0.1f));
  cairo_fill(brush);
  RoundedSquare(brush, kSeam + kRim);
  Use(brush, face.Tint);
  cairo_fill(brush);

  Use(brush, face.Ink);
  if (face.Index.empty()) {
    PaintWithin(brush, face.Picture, Rect::Around({0.5f, 0.5f}, Vec2(kPictureSize)));
  } else {
    // With an index, the picture shrinks from the middle into the lower right, and the index takes
    // the upper left.
    PaintWithin(brush, face.Index, {0.1f, 0.13f, 0.5f, 0.43f});
    PaintWithin(brush, face.Picture, {0.48f, 0.49f, 0.4f, 0.4f});
  }
  return bitmap;
}

}  // namespace Platform

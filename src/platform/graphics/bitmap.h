#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace Engine {
struct Face;
}

namespace Platform {

// Pixels to paint on: premultiplied blue, green, red and alpha bytes, the top row first.
class Bitmap {
 public:
  Bitmap(int width, int height);

  int Width() const { return cairo_image_surface_get_width(surface_.get()); }
  int Height() const { return cairo_image_surface_get_height(surface_.get()); }
  cairo_t* Brush() const { return brush_.get(); }
  std::uint8_t* Pixels() const;
  // Each pixel is the mean of four.
  Bitmap Halved() const;
  bool SaveAsPng(const char* path) const;

 private:
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> brush_;
};

// A face as the cubes and the interface both show it: clear outside its rounded corners.
Bitmap PaintFace(const Engine::Face& face, int size);

}  // namespace Platform

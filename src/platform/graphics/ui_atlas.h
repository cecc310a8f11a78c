#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/graphics/gl_objects.h"
#include "platform/graphics/pango_typesetter.h"

namespace Engine {
struct Face;
}

namespace Platform {

// One texture with every glyph and tile that the interface has shown, each painted at its size on screen.
class UiAtlas {
 public:
  static constexpr int kSubpixels = 4;  // Places within a pixel at which a glyph can begin.

  struct Entry {
    Engine::Rect Texels;  // From the texture's top left.
    Engine::Vec2 Corner;  // From a glyph's origin to the entry's lower left, in pixels.
  };

  UiAtlas() { Reset(kFirstSize); }

  // An entry that finds no room is empty.
  Entry Glyph(PangoFont& font, PangoGlyph glyph, float pixelSize, int subpixel);
  Entry Tile(const std::shared_ptr<const Engine::Face>& face, int pixels);

  bool HasOverflowed() const { return overflowed_; }
  // Forgets everything, to make room for what is shown now.
  void Clear() { Reset(size_); }
  // As Clear(), with four times the room; false when there is no more to be had.
  bool Grow();

  GLuint Texture() const { return texture_; }
  int Size() const { return size_; }

 private:
  static constexpr int kFirstSize = 512;
  static constexpr int kLargestSize = 4096;

  struct KnownFont {
    GOwned<PangoFont> font;  // Held, so that its address is not used for another.
    bool hasColors = false;
    std::map<std::tuple<PangoGlyph, float, int>, Entry> glyphs{};
  };

  void Reset(int size);
  Entry PaintGlyph(const KnownFont& known, PangoGlyph glyph, float pixelSize, int subpixel);
  Engine::Rect Insert(const Bitmap& bitmap);

  GlTexture texture_;
  int size_ = 0;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  bool overflowed_ = false;
  std::map<PangoFont*, KnownFont> fonts_;
  std::map<std::pair<std::shared_ptr<const Engine::Face>, int>, Entry> tiles_;
};

}  // namespace Platform

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/services/typesetter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme.h"

namespace Engine {

struct Face;

// A picture, cheap to copy. The empty one is a plain box.
struct Sprite {
  // A Material icon by its name, such as "play_arrow". It takes the image's colour.
  static Sprite Icon(std::string name);
  // A colour glyph such as "🦊", with no tile behind it.
  static Sprite Glyph(std::string glyph);
  // One cube face, or four in a square.
  static Sprite Tiles(const std::vector<Face>& faces);
  static Sprite Tile(const Face& face);

  bool IsEmpty() const { return Symbol.empty() && Faces.empty(); }
  bool operator==(const Sprite&) const = default;

  std::string Symbol{};
  Font Typeface = Font::Icons;
  std::vector<std::shared_ptr<const Face>> Faces{};
};

// A rounded box that fills its rectangle, or a picture in the largest square that fits it.
class Image final : public Widget {
 public:
  static constexpr float kRound = 1e6f;  // A radius that makes a circle or a pill.

  explicit Image(Paint fill = {}, float radius = 0) : Fill(fill), Radius(radius) {}
  explicit Image(Sprite picture, Paint fill = {}) : Picture(std::move(picture)), Fill(fill) {}

  Sprite Picture;
  Paint Fill;
  float Radius = 0;
  float Outline = 0;   // Above 0, only a rim of this width is drawn.
  float Softness = 0;  // Blurs the edge over this width.

  void Draw(Painter& painter) override;

 private:
  void DrawSymbol(Painter& painter, const Rect& square);

  std::shared_ptr<const TextLayout> symbol_;
  std::string shapedSymbol_;
  float shapedSize_ = 0;
};

// The theme's background, for a view that must hide what is behind it.
class GlowImage final : public Widget {
 public:
  void Draw(Painter& painter) override;
};

}  // namespace Engine

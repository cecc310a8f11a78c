#pragma once

#include <memory>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace Engine {

enum class Font { Regular, SemiBold, Bold, Title, Icons };
enum class Align { Start, Center, End };

struct TextStyle {
  Font Typeface = Font::Regular;
  float Size = 20;  // Canvas units.
  Align Alignment = Align::Center;
  bool Capitals = false;  // Spaced a little, for small captions.

  bool operator==(const TextStyle&) const = default;
};

// A shaped text. The platform, which also draws it, keeps the glyphs in a class of its own.
struct TextLayout {
  // Every line is this many times the size high, whatever its script, so layouts hold in any language.
  static constexpr float kLineHeight = 1.25f;

  virtual ~TextLayout() = default;
  Vec2 Size{0};
  bool HasAllGlyphs = true;
};

class Typesetter : public Service<Typesetter> {
 public:
  virtual ~Typesetter() = default;

  // Breaks lines at "\n" and, when `wrapWidth` is above 0, between words. In the icon font a text is
  // an icon's name. `language` is a code such as "ja".
  virtual std::shared_ptr<const TextLayout> Shape(std::string_view text, const TextStyle& style,
                                                  float wrapWidth, std::string_view language) = 0;
};

}  // namespace Engine

#pragma once

#include <pango/pangocairo.h>

#include <memory>
#include <vector>

#include "engine/services/typesetter.h"

namespace Platform {

struct GObjectRelease {
  void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T>
using GOwned = std::unique_ptr<T, GObjectRelease>;

// Every text is shaped at this one size and then scaled. Nothing is hinted, so the result is the same,
// and the costly search for fonts is not repeated for each size.
inline constexpr float kShapingSize = 64;

struct ShapedText final : Engine::TextLayout {
  struct Glyph {
    PangoGlyph Id;
    Engine::Vec2 Origin;  // Canvas units from the text's lower left.
  };
  struct Run {
    GOwned<PangoFont> Font;
    std::vector<Glyph> Glyphs{};
  };

  float FontSize = 0;
  std::vector<Run> Runs;
};

// A layout set up for unhinted text of the shaping size.
GOwned<PangoLayout> NewLayout();
void SetFont(PangoLayout& layout, const char* families, PangoWeight weight);

class PangoTypesetter final : public Engine::Typesetter {
 public:
  // Throws when one of the game's fonts is not installed.
  PangoTypesetter();

  std::shared_ptr<const Engine::TextLayout> Shape(std::string_view text, const Engine::TextStyle& style,
                                                  float wrapWidth, std::string_view language) override;

 private:
  void Configure(const Engine::TextStyle& style, std::string_view language);

  GOwned<PangoLayout> layout_;
};

}  // namespace Platform

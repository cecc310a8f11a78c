#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/services/text.h"
#include "engine/services/typesetter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme.h"

namespace Engine {

// A text in a rectangle. "<br>" breaks a line.
class Label final : public Widget {
 public:
  static constexpr float kSmallestSize = 14;

  explicit Label(Text text = {}, TextStyle style = {}) : Style(style), text_(std::move(text)) {}

  TextStyle Style;  // With automatic sizing, its size is the largest allowed.
  Paint Ink;
  Align Vertical = Align::Center;  // Start is the top.
  bool Wraps = true;
  bool AutoSizes = true;  // Shrinks until the text fits, but no further than MinSize.
  float MinSize = kSmallestSize;
  // Rather than take another line, it shrinks as far as this.
  float MinUnbrokenSize = RectTransform::kUnbounded;

  void SetText(Text text);
  // In the current language, with its "<br>"s.
  const std::string& GetText();
  std::string EnglishText() const { return text_.InEnglish(); }

  // These describe the label in the rectangle of the latest layout.
  float FontSize() { return Fitted().style.Size; }
  bool Fits();
  // Where the text is, in canvas units.
  Rect TextBounds();

  float PreferredWidth() override;
  float PreferredHeight(float width) override;
  void Draw(Painter& painter) override;

 private:
  struct Shaped {
    TextStyle style;
    float wrapWidth = 0;
    std::shared_ptr<const TextLayout> layout;
  };

  Shaped Shape(float size, float width);
  Shaped Fitted();
  Rect BoundsOf(const TextLayout& layout) const;

  Text text_;
  std::string resolved_;
  unsigned languageRevision_ = 0;
  std::vector<Shaped> shapes_;  // Layout asks for the same few, frame after frame.
};

}  // namespace Engine

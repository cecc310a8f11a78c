/*
 * Resolves, shapes and places the text of a label. GetText() refreshes the words when the language
 * has changed, Shape() lays them out at one size and keeps the results, and Fitted() picks the
 * size for the present rectangle. Draw(), Fits() and TextBounds() all go through Fitted(), so they
 * agree on the layout.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/utf8.h"
#include "engine/services/localization.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

constexpr std::size_t kKeptShapes = 24;
constexpr float kTolerance = 0.5f;  // Canvas units.

bool FitsInto(const TextLayout& layout, Vec2 room) {
  return layout.Size.x <= room.x + kTolerance && layout.Size.y <= room.y + kTolerance;
}

}  // namespace

void Label::SetText(Text text) {
  text_ = std::move(text);
  // 0 marks the text as unresolved. If the new one resolves to the same words, GetText() keeps the
  // shapes.
  languageRevision_ = 0;
}

const std::string& Label::GetText() {
  const unsigned revision = Localization::Get().Revision();
  if (const unsigned before = std::exchange(languageRevision_, revision); before != revision) {
    std::string resolved = text_.Resolved();
    // The same characters may take other glyphs in another language.
    if (resolved != resolved_ || before != 0) shapes_.clear();
    resolved_ = std::move(resolved);
  }
  return resolved_;
}

Label::Shaped Label::Shape(float size, float width) {
  const std::string& text = GetText();
  TextStyle style = Style;
  style.Size = size;
  const auto shapedFor = [&](float wrapWidth) {
    for (const Shaped& shaped : shapes_) {
      if (shaped.style == style && shaped.wrapWidth == wrapWidth) return shaped;
    }
    // Results are returned as copies that share their layout, so emptying the list leaves those in
    // use intact.
    if (shapes_.size() == kKeptShapes) shapes_.clear();
    const std::string_view language = Localization::Get().CurrentLanguage().Code;
    return shapes_.emplace_back(
        Shaped{style, wrapWidth,
               Typesetter::Get().Shape(ReplaceAll(text, "<br>", "\n"), style, wrapWidth, language)});
  };
  const Shaped unbroken = shapedFor(0);
  const bool needsBreaks = Wraps && unbroken.layout->Size.x > width + kTolerance;
  // Whole widths let a rectangle that changes by fractions reuse a shape: 200.1 and 200.3 both
  // wrap at 200. The minimum is 1 because 0 means no wrapping.
  return needsBreaks ? shapedFor(std::max(std::floor(width + kTolerance), 1.f)) : unbroken;
}

// Searches the whole sizes between the two limits.
Label::Shaped Label::Fitted() {
  const Vec2 room = Area().Bounds().Size();
  float size = Style.Size;
  if (MinUnbrokenSize < size && PreferredWidth() > room.x + kTolerance) {
    // Shrinks in proportion to stay on one line: size 20 at a width of 120 in a room of 90 gives
    // 15.
    const float unbroken = std::floor(size * room.x / PreferredWidth());
    if (unbroken >= MinUnbrokenSize) size = unbroken;
  }
  Shaped largest = Shape(size, room.x);
  if (!AutoSizes || Style.Size <= MinSize || FitsInto(*largest.layout, room)) return largest;

  // `tooLarge` has failed to fit, while MinSize is taken without a test and returned even if it is
  // too big, so Fits() measures again. Between 10 and 20 the search tries 15; if that fits, 17; if
  // that does not, 16.
  float fitting = MinSize, tooLarge = size;
  while (tooLarge - fitting > 1) {
    size = std::ceil((fitting + tooLarge - 1) / 2);
    (FitsInto(*Shape(size, room.x).layout, room) ? fitting : tooLarge) = size;
  }
  return Shape(fitting, room.x);
}

Rect Label::BoundsOf(const TextLayout& layout) const {
  // The same share of the room and of the text meet: centred, a text of 60 in a room of 100 starts
  // at 50 - 30 = 20. The vertical share is reversed because y points up.
  const Vec2 share(float(Style.Alignment) / 2, 1 - float(Vertical) / 2);
  const Vec2 min = Area().Bounds().At(share) - layout.Size * share;
  return Rect::Between(min, min + layout.Size);
}

bool Label::Fits() {
  const Shaped shaped = Fitted();
  return shaped.layout->HasAllGlyphs && FitsInto(*shaped.layout, Area().Bounds().Size());
}

Rect Label::TextBounds() { return BoundsOf(*Fitted().layout); }

// Measured at the style's own size, before any shrinking, and too wide a room for wrapping to set
// in.
float Label::PreferredWidth() { return Shape(Style.Size, RectTransform::kUnbounded).layout->Size.x; }

float Label::PreferredHeight(float width) { return Shape(Style.Size, width).layout->Size.y; }

void Label::Draw(Painter& painter) {
  if (GetText().empty()) return;
  const Shaped shaped = Fitted();
  painter.Text(shaped.layout, BoundsOf(*shaped.layout).Min(), Ink.Resolved());
}

}  // namespace Engine

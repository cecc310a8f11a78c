/*
 * Turns text into glyphs with places. Shape() repairs the text, capitalises it on request and
 * hands it to the one layout the typesetter keeps; Configure() picks fonts and attributes;
 * AddLine() then collects the glyphs of each line, scaled from the shaping size to the wanted one.
 * The text must be in the layout before Configure(), which reads it back to look for Greek letters
 * and digits. Every call overwrites the same layout, so calls must not overlap.
 */
#include "platform/graphics/pango_typesetter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/utf8.h"

namespace Platform {

using namespace Engine;

namespace {

// From a line's middle down to its baseline, in type sizes: capitals come out centred.
constexpr float kBaselineDrop = 0.36f;
// A glyph as tall as its type size, standing on the baseline, is centred by a drop of half that
// size.
constexpr float kIconBaselineDrop = 0.5f;
constexpr float kCapitalSpacing = 0.06f;

// These scripts have no capitals, and spacing would tear their letters apart.
bool HasCapitals(std::string_view language) {
  return language != "hi" && language != "th" && language != "ja" && language != "ko";
}

// In UTF-8 every Greek letter begins with one of these bytes.
bool HasGreek(std::string_view text) { return text.find_first_of("\xce\xcf") != text.npos; }

// Greek capitals drop their accents, and Turkish keeps the dot on its "i".
std::string Capitalised(std::string text, std::string_view language) {
  // Comes before the general conversion, which follows the system's locale rather than `language`
  // and could turn "i" into a dotless "I".
  if (language == "tr") text = ReplaceAll(text, "i", "İ");
  const auto take = [&text](char* result) {
    text = result;
    g_free(result);
  };
  take(g_utf8_strup(text.c_str(), -1));
  if (language == "el") {
    // Decomposing splits "Ά" into "Α" and U+0301, so the accent can be removed by itself. Other
    // marks, such as the diaeresis, stay and are joined to their letters again.
    take(g_utf8_normalize(text.c_str(), -1, G_NORMALIZE_NFD));
    take(g_utf8_normalize(ReplaceAll(text, "\u0301", "").c_str(), -1, G_NORMALIZE_NFC));
  }
  return text;
}

// Adds a line's glyphs, starting from x = 0, and tells how wide the line is.
float AddLine(const PangoLayoutLine& line, float baseline, float scale, ShapedText& text) {
  float x = 0;
  for (const GSList* node = line.runs; node; node = node->next) {
    const auto& item = *static_cast<const PangoGlyphItem*>(node->data);
    // A run without a font adds neither glyphs nor width.
    if (!item.item->analysis.font) continue;
    auto& run = text.Runs.emplace_back(
        ShapedText::Run{GOwned<PangoFont>(PANGO_FONT(g_object_ref(item.item->analysis.font)))});
    for (int i = 0; i < item.glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& glyph = item.glyphs->glyphs[i];
      // The flag marks a character for which no font had a glyph. Nothing is drawn for it, but the
      // caller can learn of it.
      if (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
        text.HasAllGlyphs = false;
      } else if (glyph.glyph != PANGO_GLYPH_EMPTY) {
        // Pango measures downwards and the canvas upwards, hence the minus.
        const Vec2 offset = Vec2(glyph.geometry.x_offset, -glyph.geometry.y_offset) * scale;
        run.Glyphs.push_back({glyph.glyph, Vec2(x, baseline) + offset});
      }
      // Glyphs that were left out still take their width, so the ones after them keep their
      // places.
      x += float(glyph.geometry.width) * scale;
    }
  }
  return x;
}

// Narrows a layout as far as it can without taking another line, so that no word is left alone on the last.
void BalanceLines(PangoLayout& layout) {
  constexpr int kSteps = 4;
  if (pango_layout_get_width(&layout) < 0 || !pango_layout_is_wrapped(&layout)) return;
  const int lineCount = pango_layout_get_line_count(&layout);
  int enough = pango_layout_get_width(&layout), tooNarrow = enough / 2;
  // Halves the range between a width that suffices and one taken to be too narrow. Of 800 units it
  // tries 600 first, then 500 if the line count held or 700 if it grew; four steps come within
  // 1/32 of the full width. `enough` only takes widths that kept the count, so the last one can be
  // set without checking.
  for (int step = 0; step < kSteps; ++step) {
    const int width = (enough + tooNarrow) / 2;
    pango_layout_set_width(&layout, width);
    (pango_layout_get_line_count(&layout) == lineCount ? enough : tooNarrow) = width;
  }
  pango_layout_set_width(&layout, enough);
}

// Korean has spaces between its words, yet Pango would break a line after any syllable.
void KeepWordsWhole(std::string_view characters, PangoAttrList& attributes) {
  // Marks each word by its byte range, the end excluded: "ab cd" gives 0 to 2 and 3 to 5. The last
  // word has no space after it and ends with the text.
  for (std::size_t at = 0; (at = characters.find_first_not_of(" \n", at)) != characters.npos;) {
    PangoAttribute* whole = pango_attr_allow_breaks_new(false);
    whole->start_index = guint(at);
    at = std::min(characters.find_first_of(" \n", at), characters.size());
    whole->end_index = guint(at);
    // The list takes ownership of the attribute.
    pango_attr_list_insert(&attributes, whole);
  }
}

}  // namespace

GOwned<PangoLayout> NewLayout() {
  // The layout keeps its own reference to the context, so this one may go when the function ends.
  const GOwned<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  // Hinted metrics would round each advance to a whole pixel at the shaping size, and scaling
  // would carry that error into every other size.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context.get(), options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context.get(), false);
  return GOwned<PangoLayout>(pango_layout_new(context.get()));
}

void SetFont(PangoLayout& layout, const char* families, PangoWeight weight) {
  PangoFontDescription* font = pango_font_description_new();
  // The description only borrows `families`, but the layout copies the description together with
  // its string. The caller's string may go afterwards.
  pango_font_description_set_family_static(font, families);
  pango_font_description_set_weight(font, weight);
  // An absolute size is not in points, so the resolution of the screen has no say in it.
  pango_font_description_set_absolute_size(font, kShapingSize * PANGO_SCALE);
  pango_layout_set_font_description(&layout, font);
  pango_font_description_free(font);
}

PangoTypesetter::PangoTypesetter() : layout_(NewLayout()) {
  // Pango would quietly put another font in place of a missing one, so this is checked at the
  // start.
  for (const char* family : {"Inter", "Quicksand", "Material Icons", "Noto Color Emoji"}) {
    if (!pango_font_map_get_family(pango_cairo_font_map_get_default(), family)) {
      throw std::runtime_error(std::string("the font \"") + family + "\" is not installed");
    }
  }
}

void PangoTypesetter::Configure(const TextStyle& style, std::string_view language) {
  // For each character the families are tried in this order. The last one depends on the language,
  // because Japanese and Korean draw some shared characters differently.
  const std::string text = std::string("Inter,Noto Sans,Noto Sans Thai,Noto Sans Devanagari,Noto Sans CJK ") +
                           (language == "ko" ? "KR" : "JP");
  const std::string_view characters = pango_layout_get_text(layout_.get());
  // The title font has a few Greek letters, as symbols, which would stand out among the borrowed rest.
  const std::string title = HasGreek(characters) ? text : "Quicksand," + text;
  switch (style.Typeface) {
    case Font::Regular: SetFont(*layout_, text.c_str(), PANGO_WEIGHT_NORMAL); break;
    case Font::SemiBold: SetFont(*layout_, text.c_str(), PANGO_WEIGHT_SEMIBOLD); break;
    case Font::Bold: SetFont(*layout_, text.c_str(), PANGO_WEIGHT_BOLD); break;
    case Font::Title: SetFont(*layout_, title.c_str(), PANGO_WEIGHT_BOLD); break;
    case Font::Icons: SetFont(*layout_, "Material Icons", PANGO_WEIGHT_NORMAL); break;
  }

  PangoAttrList* attributes = pango_attr_list_new();
  if (style.Typeface != Font::Icons) {
    pango_attr_list_insert(
        attributes, pango_attr_language_new(pango_language_from_string(std::string(language).c_str())));
  }
  if (style.Capitals && HasCapitals(language)) {
    // At the shaping size of 64 this adds 3.84 units after each letter, which later scale with the
    // text.
    pango_attr_list_insert(attributes,
                           pango_attr_letter_spacing_new(int(kCapitalSpacing * kShapingSize * PANGO_SCALE)));
  }
  if (language == "ko") KeepWordsWhole(characters, *attributes);
  // Only the digits: the same feature also widens hyphens and stops.
  constexpr std::string_view kDigits = "0123456789";
  // Digits of equal width keep a running number from jittering. A range begins at a digit and runs
  // on through colons: in "Time 12:34!" it covers bytes 5 to 10, the end excluded.
  for (std::size_t at = 0;
       style.Typeface != Font::Icons && (at = characters.find_first_of(kDigits, at)) != characters.npos;) {
    PangoAttribute* tabular = pango_attr_font_features_new("tnum");
    tabular->start_index = guint(at);
    at = std::min(characters.find_first_not_of("0123456789:", at), characters.size());
    tabular->end_index = guint(at);
    pango_attr_list_insert(attributes, tabular);
  }
  // The layout takes a reference of its own, so ours is dropped right after.
  pango_layout_set_attributes(layout_.get(), attributes);
  pango_attr_list_unref(attributes);
}

std::shared_ptr<const TextLayout> PangoTypesetter::Shape(std::string_view text, const TextStyle& style,
                                                         float wrapWidth, std::string_view language) {
  std::string characters = Utf8::Repaired(text);
  if (style.Capitals) characters = Capitalised(std::move(characters), language);
  const float scale = style.Size / kShapingSize / PANGO_SCALE;  // Canvas units to one of Pango's.
  pango_layout_set_text(layout_.get(), characters.data(), int(characters.size()));
  // For a type size of 32 the scale is 32 / 64 / 1024 = 1/2048, so a width of 300 becomes 614400
  // of Pango's units. The cap keeps huge widths within an int, and -1 turns wrapping off.
  pango_layout_set_width(layout_.get(),
                         wrapWidth > 0 && scale > 0 ? int(std::min(wrapWidth / scale, 1e9f)) : -1);
  Configure(style, language);
  // Has to follow Configure(), since the number of lines depends on the font and its attributes.
  if (style.Alignment == Align::Center) BalanceLines(*layout_);

  auto shaped = std::make_shared<ShapedText>();
  const int lineCount = pango_layout_get_line_count(layout_.get());
  const float lineHeight = style.Size * TextLayout::kLineHeight;
  const float drop = style.Size * (style.Typeface == Font::Icons ? kIconBaselineDrop : kBaselineDrop);
  shaped->FontSize = style.Size;
  shaped->Size.y = float(lineCount) * lineHeight;

  std::vector<float> lineWidthOfRun;
  for (int i = 0; i < lineCount; ++i) {
    // The canvas counts upwards, so the first line has the highest baseline. Of two lines, the
    // first has its middle one and a half line heights above the bottom.
    const float baseline = shaped->Size.y - (float(i) + 0.5f) * lineHeight - drop;
    const float width = AddLine(*pango_layout_get_line_readonly(layout_.get(), i), baseline, scale, *shaped);
    // Fills in only the runs this line has just added; those of earlier lines keep their widths.
    lineWidthOfRun.resize(shaped->Runs.size(), width);
    shaped->Size.x = std::max(shaped->Size.x, width);
  }
  for (std::size_t i = 0; i < shaped->Runs.size(); ++i) {
    // Relies on the numbers behind the alignments: with 40 units to spare, 0 indents by nothing, 1
    // by 20 and 2 by 40. It waits for a second pass because the widest line is not known before.
    const float indent = (shaped->Size.x - lineWidthOfRun[i]) * float(style.Alignment) / 2;
    for (ShapedText::Glyph& glyph : shaped->Runs[i].Glyphs) glyph.Origin.x += indent;
  }
  // An icon whose name the font does not know comes out as a row of letters.
  if (style.Typeface == Font::Icons && shaped->Size.x > 1.5f * style.Size) shaped->HasAllGlyphs = false;
  return shaped;
}

}  // namespace Platform

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/core/utf8.h"
#include "engine/services/localization.h"
#include "engine/services/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "scenes/service/service_catalogue.h"
#include "tour.h"

namespace Brevmoor::Velkos {
namespace {

using namespace Engine;
using Terms = Localization::Terms;
using Strings = std::set<std::string>;

constexpr const char* kMarkers[] = {"#", "%", "<ContentName>"};

Strings KeysOf(const Terms& terms) {
  Strings keys;
  for (const auto& [key, text] : terms) keys.insert(key);
  return keys;
}

Strings Without(Strings all, const Strings& some) {
  std::erase_if(all, [&](const std::string& one) { return some.contains(one); });
  return all;
}

std::size_t Count(const std::string& text, std::string_view marker) {
  return (text.size() - ReplaceAll(text, marker, "").size()) / marker.size();
}

// Whether the language writes its own name in letters that are not Latin ones: UTF-8 lead bytes from 0xCD on
// begin the characters from U+0340 on, where Greek, Cyrillic, Devanagari, Thai, kana and hangul are.
bool WritesInAnotherScript(const Language& language) {
  return static_cast<unsigned char>(language.OwnName.front()) >= 0xCD;
}

Strings SectionsOf(const Terms& terms) {
  Strings sections;
  for (const auto& [key, text] : terms) sections.insert(key.substr(0, key.find('.')));
  return sections;
}

// Whether it has the form "section.name".
bool IsKey(const std::string& text, const Strings& sections) {
  const std::size_t dot = text.find('.');
  return dot != text.npos && dot + 1 < text.size() && sections.contains(text.substr(0, dot)) &&
         std::all_of(text.begin() + dot + 1, text.end(), [](unsigned char c) { return std::isalnum(c); });
}

Strings KeysInTheCode(const Strings& sections) {
  Strings keys;
  for (const auto& file : std::filesystem::recursive_directory_iterator(VELKOS_SOURCE_DIR "/src")) {
    if (!file.is_regular_file()) continue;
    std::ifstream code(file.path());
    for (std::string piece; std::getline(code, piece, '"');) {
      if (IsKey(piece, sections)) keys.insert(piece);
    }
  }
  return keys;
}

using Languages = Testing::Journey;

TEST_F(Languages, AllHaveTheTermsThatTheGameUsesAndKeepTheirMarkers) {
  Launch();
  const Terms english = Localization::ReadTerms("English");

  Strings used = KeysInTheCode(SectionsOf(english));
  // The game service puts the terms of its achievements together from their keys.
  for (const auto& achievement : ServiceCatalogue::Achievements()) {
    if (english.contains("service." + achievement.Key)) used.insert("service." + achievement.Key);
  }
  EXPECT_THAT(Without(used, KeysOf(english)), testing::IsEmpty()) << "used, but not in English";
  EXPECT_THAT(Without(KeysOf(english), used), testing::IsEmpty()) << "never used";

  int inAnotherScript = 0;
  for (const Language& language : Localization::Languages()) {
    SCOPED_TRACE(language.Name);
    const Terms terms = Localization::ReadTerms(language.Name);
    EXPECT_THAT(Without(KeysOf(english), KeysOf(terms)), testing::IsEmpty()) << "missing";
    inAnotherScript += WritesInAnotherScript(language);
    for (const auto& [key, text] : terms) {
      ASSERT_TRUE(english.contains(key)) << key;
      EXPECT_FALSE(text.empty()) << key;
      // A term copied from English to be translated later. Only where no word is shared with English can it
      // be told from a word that is the same in both; "OK" is used everywhere.
      EXPECT_FALSE(WritesInAnotherScript(language) && text.size() > 3 && text == english.at(key))
          << key << " is in English";
      for (const char* marker : kMarkers) {
        EXPECT_EQ(Count(text, marker), Count(english.at(key), marker)) << key << ": " << marker;
      }
      // In portrait the end screen breaks its message at every slash.
      EXPECT_FALSE(key.starts_with("end.") && Count(text, "/") > 0) << key;
    }
  }
  // Greek, Hindi, Japanese, Korean, Russian, Thai and Ukrainian.
  EXPECT_EQ(inAnotherScript, 7);
}

// Reads the screen as it is laid out now, including what is scrolled out of view.
class Proofreader {
 public:
  // What is wrong, each with where it was seen first.
  std::map<std::string, std::string> Faults;
  // How many pixels of this screen make one of the default window's: type and controls grow with it.
  float PixelScale = 1;

  void Read(const std::string& screen) {
    screen_ = screen;
    if (sections_.empty()) LearnTerms();
    texts_.clear();
    controls_.clear();
    const std::vector<RectTransform*> layout = Canvas::LayOut();
    // A popup or a screen of its own puts all behind it out of reach.
    const auto covers = [](const RectTransform* rect) {
      return rect->CatchesPointer && rect->Opacity() > 0 &&
             Holds(rect->ScreenRect(), Rect::Between({0, 0}, Screen::Size()));
    };
    const auto cover = std::find_if(layout.rbegin(), layout.rend(), covers);
    for (auto rect = cover.base(); rect != layout.end(); ++rect) {
      if ((*rect)->Opacity() <= 0) continue;
      if (auto* label = (*rect)->Owner().Get<Label>(); label && !label->GetText().empty()) Read(*label);
      if (auto* control = (*rect)->Owner().Get<Selectable>()) Read(*control);
    }
    if (texts_.empty()) Note("nothing to read on", screen);
    FindCollisions();
  }

 private:
  struct Part {
    const Object* Of;
    std::string Name;
    Rect Seen;
  };

  static bool Holds(const Rect& outer, const Rect& inner) {
    const Vec2 lost = inner.Size() - outer.Intersection(inner).Size();
    return lost.x <= 1 && lost.y <= 1;
  }
  static bool Collide(const Part& a, const Part& b) {
    const Rect both = a.Seen.Intersection(b.Seen);
    return both.Width > 1 && both.Height > 1;
  }

  // Greek shares no letter with English, so English words on a Greek screen were not written anew.
  void LearnTerms() {
    const Terms english = Localization::ReadTerms("English"), greek = Localization::ReadTerms("Greek");
    sections_ = SectionsOf(english);
    for (const auto& [key, text] : english) {
      const std::string opening = text.substr(0, text.find_first_of("#%<"));
      if (opening.size() > 3 && greek.contains(key) && Count(greek.at(key), opening) == 0) {
        englishOnly_.insert(opening);
      }
    }
  }

  void Note(const std::string& fault, const std::string& what) {
    const std::string language(Localization::Get().CurrentLanguage().Name);
    Faults.try_emplace(fault + " \"" + what + "\"", screen_ + ", in " + language);
  }

  void Read(Label& label) {
    const std::string& text = label.GetText();
    const RectTransform& area = label.Area();
    const Rect bounds = area.ToScreen().BoundsOf(label.TextBounds());
    texts_.push_back({&label.Owner(), text, bounds.Intersection(area.ScreenClip())});

    if (!label.Fits()) Note("no room or no glyph for", text);
    if (label.FontSize() * glm::length(area.ToScreen().XAxis) < Label::kSmallestSize * PixelScale - 0.01f) {
      Note("too small a type for", text);
    }
    const auto* control = label.Owner().GetInParents<Selectable>();
    if (control && !Holds(control->Area().ScreenRect(), bounds)) Note("its control cannot hold", text);
    if (!label.Owner().GetInParents<ScrollView>() && !Holds(area.ScreenClip(), bounds))
      Note("cut off:", text);

    if (IsKey(text, sections_)) Note("a bare key:", text);
    if (Localization::Get().CurrentLanguage().Name != "Greek") return;
    for (const std::string& words : englishOnly_) {
      if (text.find(words) != text.npos) Note("still in English:", text);
    }
  }

  void Read(const Selectable& control) {
    const Rect bounds = control.Area().ScreenRect();
    controls_.push_back(
        {&control.Owner(), control.EnglishName(), bounds.Intersection(control.Area().ScreenClip())});
    if (std::min(bounds.Width, bounds.Height) < 47.5f * PixelScale)
      Note("too small to press:", controls_.back().Name);
    // A notch or a rounded corner would take what lies outside.
    if (!Holds(Screen::SafeArea(), controls_.back().Seen))
      Note("outside the safe area:", controls_.back().Name);
  }

  void FindCollisions() {
    for (const Part& text : texts_) {
      for (const Part& other : texts_) {
        if (&other < &text && Collide(text, other)) Note("\"" + text.Name + "\" runs through", other.Name);
      }
      for (const Part& control : controls_) {
        const auto* own = text.Of->GetInParents<Selectable>();
        if (!own && Collide(text, control)) Note("\"" + text.Name + "\" touches", control.Name);
      }
    }
  }

  Strings sections_, englishOnly_;
  std::string screen_;
  std::vector<Part> texts_, controls_;
};

// The parameter is whether the window is wide.
class EveryScreen : public testing::TestWithParam<bool> {};

// No frame runs between a change of language and the reading, so the change has to show at once.
TEST_P(EveryScreen, ReadsWellInEveryLanguage) {
  Proofreader reader;
  Tour tour(GetParam(), [&reader](const std::string& screen, const Tour::Rewrite& rewrite) {
    for (const Language& language : Localization::Languages()) {
      Localization::Get().SetLanguage(language.Name);
      rewrite();
      reader.Read(screen);
    }
    Localization::Get().SetLanguage("English");
    rewrite();
  });
  tour.Walk();
  for (const auto& [fault, place] : reader.Faults) ADD_FAILURE() << place << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::Bool(),
                         [](const auto& wide) { return wide.param ? "Landscape" : "Portrait"; });

// A window of another shape or density than the two that the layouts are drawn for. Turned, its inset
// moves from the top to the left, as a phone's notch does.
struct Shape {
  const char* Name;
  int Width, Height;  // Tall.
  int WideWidth, WideHeight;
  float Inset;       // Pixels.
  float PixelScale;  // 0 where type and controls may be smaller than in the default window.
};

class EveryShape : public testing::TestWithParam<std::tuple<Shape, bool>> {};

TEST_P(EveryShape, HasRoomForEveryScreen) {
  const auto& [shape, landscape] = GetParam();
  Proofreader reader;
  reader.PixelScale = shape.PixelScale;
  Tour tour(landscape, [&](const std::string& screen, const Tour::Rewrite&) {
    // Choosing an orientation, or a game for two, gives the window its default shape again.
    if (Screen::Size().x > Screen::Size().y) {
      tour.Reshape(shape.WideWidth, shape.WideHeight, {shape.Inset, 0});
    } else {
      tour.Reshape(shape.Width, shape.Height, {0, shape.Inset});
    }
    reader.Read(screen);
  });
  tour.Walk();
  for (const auto& [fault, place] : reader.Faults) ADD_FAILURE() << place << ": " << fault;
}

// A phone of 20:9 with a notch, a tablet of 4:3, and the default windows at twice their density.
INSTANTIATE_TEST_SUITE_P(
    , EveryShape,
    testing::Combine(testing::Values(Shape{"Notched", 1080, 2400, 2400, 1080, 90, 0},
                                     Shape{"FourByThree", 768, 1024, 1024, 768, 0, 0},
                                     Shape{"DoubleDensity", 1080, 1920, 2560, 1600, 0, 2}),
                     testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).Name) + (std::get<1>(info.param) ? "Landscape" : "Portrait");
    });

}  // namespace
}  // namespace Brevmoor::Velkos

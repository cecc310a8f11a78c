/*
 * Reads a content from JSON and refuses it whole at the first fault. `Read` walks the root object
 * and fills a `Content` through small readers that check a value's type and size before they
 * convert it. A fault is thrown by `Require` as a `std::runtime_error`, which `Parse` turns into a
 * log line and null. The checks must come before the conversions, since the JSON library's own
 * exceptions are of another family, which `Parse` does not catch.
 */
#include "scenes/content.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/services/system.h"

namespace Brevmoor::Velkos {

using namespace Engine;

namespace {

using Json = nlohmann::json;

// Bytes. Texts are bounded so that no file can make the typesetter work for seconds.
constexpr std::size_t kLongestName = 64;
constexpr std::size_t kLongestPicture = 40;
constexpr std::size_t kLongestNotice = 400;
constexpr int kDeepestNesting = 8;
// The position is the number kept in `Card::Suit`, so the order must not change: "Club" is 3.
constexpr std::string_view kSuits[] = {"Spade", "Heart", "Diamond", "Club", "None"};

void Require(bool sound, const std::string& fault) {
  if (!sound) throw std::runtime_error(fault);
}

// A null object counts as empty, so a section left out, such as "theme", gives defaults all
// through. A const `[]` needs the key to exist, hence the test.
const Json& Entry(const Json& object, const char* name) {
  static const Json kAbsent;
  Require(object.is_object() || object.is_null(), std::string("\"") + name + "\" is not in an object");
  return object.contains(name) ? object[name] : kAbsent;
}

std::string ReadText(const Json& object, const char* name, std::size_t longest) {
  const Json& value = Entry(object, name);
  if (value.is_null()) return {};
  Require(value.is_string() && value.get_ref<const std::string&>().size() <= longest,
          std::string("\"") + name + "\" is not a short text");
  return value;
}

// The limit itself is out: 1000 allows 0 to 999. The comparison is made in 64 bits, before the
// narrowing, so 4294967296 cannot pass as 0.
int ReadNumber(const Json& value, int limit) {
  Require(value.is_number_unsigned() && value.get<std::uint64_t>() < std::uint64_t(limit),
          "a number is out of range");
  return value;
}

Color ReadColor(const Json& object, const char* name, Color fallback) {
  const std::string text = ReadText(object, name, 7);
  if (text.empty()) return fallback;
  unsigned rgb = 0;
  const char* end = text.data() + text.size();
  // `from_chars` stops at the first character that is no hex digit, so reaching the end proves all
  // six: "#12G456" is refused.
  Require(text.size() == 7 && text[0] == '#' && std::from_chars(text.data() + 1, end, rgb, 16).ptr == end,
          std::string("\"") + name + "\" is not a colour");
  return Color::Hex(rgb);
}

Palette ReadPalette(const Json& theme) {
  const Palette plain;
  return {ReadColor(theme, "glow", plain.Glow), ReadColor(theme, "deep", plain.Deep),
          ReadColor(theme, "accent", plain.Accent), ReadColor(theme, "onAccent", plain.OnAccent)};
}

Content::SoundSettings ReadSound(const Json& sound) {
  const std::string instrument = ReadText(sound, "instrument", kLongestName);
  // It becomes the name of a folder.
  Require(std::ranges::all_of(instrument, [](unsigned char c) { return c < 128 && std::isalnum(c); }),
          "the instrument's name has more than letters and digits");
  // A flag is on only for a JSON `true`: a missing one, 1 or "true" reads as off and is no fault.
  const auto flag = [&sound](const char* name) { return Entry(sound, name) == true; };
  return {instrument,        flag("playFromSharedSounds"), flag("playAdditionalSounds"),
          flag("playBoing"), flag("playSelected"),         flag("playSharedWhenOff")};
}

void ReadFaces(const Json& faces, Content& content) {
  Require(faces.is_array() && faces.size() == Content::kFaceCount, "it does not have 54 faces");
  FaceSheet sheet;
  for (const Json& face : faces) {
    // Until the push below, the sheet's size is the current face's number; the count checked above
    // keeps it inside `Cards`.
    Content::Card& card = content.Cards[sheet.Faces.size()];
    sheet.Faces.push_back({ReadText(face, "picture", kLongestPicture), ReadText(face, "index", 8),
                           ReadColor(face, "tint", kWhite), ReadColor(face, "ink", kBlack)});
    Require(!sheet.Faces.back().Picture.empty(), "a face has no picture");

    if (const std::string suit = ReadText(face, "suit", 8); !suit.empty()) {
      // For an unknown suit the search ends at 5, which is above `kNoSuit` and so is refused.
      card.Suit = int(std::ranges::find(kSuits, suit) - kSuits);
      Require(card.Suit <= Content::kNoSuit, "a face has an unknown suit");
    }
    if (const Json& value = Entry(face, "value"); !value.is_null()) card.Value = ReadNumber(value, 1000);
  }
  content.Sheet = std::make_shared<const FaceSheet>(std::move(sheet));
}

Content Read(std::string_view json) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    Require(depth <= kDeepestNesting, "it is nested too deeply");
    return true;
  };
  // With `false` a syntax error throws nothing but gives a discarded value, which is no object and
  // fails the next check.
  const Json root = Json::parse(json, limitDepth, false);
  Require(root.is_object(), "it is not a JSON object");

  Content content;
  content.Name = ReadText(root, "name", kLongestName);
  // The stored lists of games separate names by semicolons.
  Require(!content.Name.empty() && content.Name.find(';') == std::string::npos, "its name cannot be stored");
  content.Colors = ReadPalette(Entry(root, "theme"));
  content.Notice = ReadText(root, "notice", kLongestNotice);
  content.Sound = ReadSound(Entry(root, "sound"));
  ReadFaces(Entry(root, "faces"), content);
  if (const Json& icon = Entry(root, "icon"); !icon.is_null()) {
    Require(icon.is_array() && icon.size() == 4, "its icon is not four faces");
    for (const Json& face : icon) content.IconFaces.push_back(ReadNumber(face, Content::kFaceCount));
  }
  return content;
}

}  // namespace

std::shared_ptr<const Content> Content::Parse(std::string_view json) {
  try {
    return std::make_shared<const Content>(Read(json));
  } catch (const std::runtime_error& fault) {
    Log::Error(std::string("A content was refused: ") + fault.what() + ".");
    return nullptr;
  }
}

std::shared_ptr<const Content> Content::Shipped(const std::string& name) {
  const auto file = System::Get().ReadAsset("contents/" + name + ".json");
  return file ? Parse(*file) : nullptr;
}

Sprite Content::Icon() const {
  std::vector<Face> faces;
  // `Read` lets in only numbers below 54, the size of the sheet, so the index needs no test here.
  for (const int face : IconFaces) faces.push_back(Sheet->Faces[std::size_t(face)]);
  return faces.empty() ? Sprite::Icon("view_in_ar") : Sprite::Tiles(faces);
}

}  // namespace Brevmoor::Velkos

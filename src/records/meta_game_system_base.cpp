/*
 * Turns lists of 100 floats, integers or texts into one settings text each and back, and measures
 * a new result against such a list. The public overloads pick the empty value for their type and
 * leave the work to the Load, Save and Compare templates. That value ties the steps together: Init
 * and Load put it where no game is, and Compare never counts it as a game.
 */
#include "records/meta_game_system_base.h"

#include <charconv>
#include <cmath>
#include <span>
#include <string_view>

#include "framework/settings_utils.h"

namespace Brevmoor::Common {
namespace {

// A time of exactly 0 cannot be told from an unused slot. A score of 0 can, because integers use
// -1.
constexpr float kEmptyFloat = 0;
constexpr int kEmptyInt = -1;
constexpr char kSeparator = MetaGameSystemBase::ENTRY_SEPARATOR;

// Numbers go through <charconv>: it knows no locale, so a list still reads after the device's region has
// changed, and it writes the shortest text that reads back as the same float.
template <class Number>
std::string ToField(Number value) {
  // The longest int takes 11 characters and the shortest form of a float stays well below 32, so
  // the conversion cannot run out of room.
  char text[32];
  return std::string(text, std::to_chars(std::begin(text), std::end(text), value).ptr);
}
// Texts are stored unescaped, so they must not contain the separator: "a;b" would come back as two
// slots and shift every later one.
const std::string& ToField(const std::string& text) { return text; }

template <class Number>
Number FromField(std::string_view field, Number empty) {
  Number value{};
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, value);
  // The whole field has to be a number: "12x" and an empty field give `empty`. The check for
  // finite values is needed because from_chars also accepts "inf" and "nan".
  return error == std::errc{} && stop == end && std::isfinite(value) ? value : empty;
}
std::string FromField(std::string_view field, const std::string&) { return std::string(field); }

template <class T>
void Load(const std::string& key, Last100List<T>& list, const T& empty) {
  if (!SettingsUtils::HasKey(key)) return;
  const std::string text = SettingsUtils::GetString(key, "");
  std::string_view rest = text;
  for (T& slot : list) {
    const std::string_view field = rest.substr(0, rest.find(kSeparator));
    // For integers, "5;;7" loads as 5, -1, 7, and the other 97 slots become -1 because `rest` has
    // run out.
    slot = rest.empty() ? empty : FromField(field, empty);
    // A last field without a separator has nothing after it to skip, so the step is held to what
    // is left.
    rest.remove_prefix(std::min(field.size() + 1, rest.size()));
  }
}

template <class T>
void Save(const Last100List<T>& list, const std::string& key) {
  std::string text;
  for (const T& slot : list) {
    text += ToField(slot);
    text += kSeparator;
  }
  SettingsUtils::SetString(key, text);
}

// Takes three counts. With lower being better, a current 20 against 30, 40, 35, 50 beats all four
// in a row. The streak stops at 2: 20 beats 30 and 30 beats 40, but 40 does not beat 35. An empty
// slot ends both runs.
template <class T>
Shared_BetterThanInfo Compare(float current, const Last100List<T>& list, T empty, int numGames,
                              bool highToLow) {
  const auto beats = [&](double value, T game) {
    return game != empty && (highToLow ? value > game : value < game);
  };

  Shared_BetterThanInfo info;
  for (T game : list) {
    if (!beats(current, game)) break;
    ++info.BetterThanLastNumGames;
  }
  double later = current;
  for (T game : list) {
    if (!beats(later, game)) break;
    ++info.BetterStreak;
    later = game;
  }
  // This count passes over empty and unbeaten games instead of stopping. The clamp treats a
  // negative `numGames` as 0 and anything above 100 as 100, since a span cannot hand out more than
  // it has.
  for (T game : std::span(list).first(std::clamp<int>(numGames, 0, list.size()))) {
    if (game != empty) ++info.TotalGames;
    if (beats(current, game)) ++info.NumBetterGames;
  }
  return info;
}

}  // namespace

void MetaGameSystemBase::InitLast100(Last100List<float>& list) { list.fill(kEmptyFloat); }
void MetaGameSystemBase::InitLast100(Last100List<int>& list) { list.fill(kEmptyInt); }
void MetaGameSystemBase::InitLast100(Last100List<std::string>& list, const std::string& defaultEntry) {
  list.fill(defaultEntry);
}

void MetaGameSystemBase::LoadLast100(const std::string& key, Last100List<float>& list) {
  Load(key, list, kEmptyFloat);
}
void MetaGameSystemBase::LoadLast100(const std::string& key, Last100List<int>& list) {
  Load(key, list, kEmptyInt);
}
void MetaGameSystemBase::LoadLast100(const std::string& key, Last100List<std::string>& list,
                                     const std::string& defaultEntry) {
  Load(key, list, defaultEntry);
}

void MetaGameSystemBase::SaveLast100(const Last100List<float>& list, const std::string& key) {
  Save(list, key);
}
void MetaGameSystemBase::SaveLast100(const Last100List<int>& list, const std::string& key) {
  Save(list, key);
}
void MetaGameSystemBase::SaveLast100(const Last100List<std::string>& list, const std::string& key) {
  Save(list, key);
}

void MetaGameSystemBase::ResetLast100TimeScoreGames(Last100TimeScoreGamesEntry& entry,
                                                    const std::string& timeKey, const std::string& scoreKey,
                                                    const std::string& gameKey, const std::string& gameName) {
  ResetLast100(entry.Times, timeKey);
  ResetLast100(entry.Scores, scoreKey);
  ResetLast100(entry.Games, gameKey, gameName);
}

void MetaGameSystemBase::ResetLast100TimeGames(Last100TimeGamesEntry& entry, const std::string& timeKey,
                                               const std::string& gameKey, const std::string& gameName) {
  ResetLast100(entry.Times, timeKey);
  ResetLast100(entry.Games, gameKey, gameName);
}

void MetaGameSystemBase::ResetLast100ScoreGames(Last100ScoreGamesEntry& entry, const std::string& scoreKey,
                                                const std::string& gameKey, const std::string& gameName) {
  ResetLast100(entry.Scores, scoreKey);
  ResetLast100(entry.Games, gameKey, gameName);
}

Shared_BetterThanInfo MetaGameSystemBase::BetterThanInfo(float current, const Last100List<float>& list,
                                                         int numGames, bool highToLow) {
  return Compare(current, list, kEmptyFloat, numGames, highToLow);
}

Shared_BetterThanInfo MetaGameSystemBase::BetterThanInfo(float current, const Last100List<int>& list,
                                                         int numGames, bool highToLow) {
  return Compare(current, list, kEmptyInt, numGames, highToLow);
}

}  // namespace Brevmoor::Common

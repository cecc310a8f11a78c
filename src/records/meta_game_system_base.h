#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/component.h"
#include "framework/shared_better_than_info.h"

namespace Brevmoor::Common {

// Slot 0 is the most recent game. An empty slot holds 0 in a list of floats, -1 in a list of integers
// and a default entry in a list of texts.
template <class T>
using Last100List = std::array<T, 100>;

// The lists of one entry are parallel: the same slot of each describes the same game.
struct Last100TimeScoreGamesEntry {
  Last100List<float> Times{};  // Seconds.
  Last100List<int> Scores{};   // Points.
  Last100List<std::string> Games;
};
struct Last100TimeGamesEntry {
  Last100List<float> Times{};  // Seconds.
  Last100List<std::string> Games;
};
struct Last100ScoreGamesEntry {
  Last100List<int> Scores{};  // Matches made.
  Last100List<std::string> Games;
};

// Lists of the last 100 games. Each is stored as one text, with the separator after every field.
class MetaGameSystemBase : public Engine::Component {
 public:
  static constexpr bool HIGH_TO_LOW = true;
  static constexpr bool LOW_TO_HIGH = false;
  static constexpr char ENTRY_SEPARATOR = ';';

  static void InitLast100(Last100List<float>& list);
  static void InitLast100(Last100List<int>& list);
  static void InitLast100(Last100List<std::string>& list, const std::string& defaultEntry);

  // With nothing stored the list stays as it is. A field that is missing or unreadable is an empty slot.
  static void LoadLast100(const std::string& key, Last100List<float>& list);
  static void LoadLast100(const std::string& key, Last100List<int>& list);
  static void LoadLast100(const std::string& key, Last100List<std::string>& list,
                          const std::string& defaultEntry);

  static void SaveLast100(const Last100List<float>& list, const std::string& key);
  static void SaveLast100(const Last100List<int>& list, const std::string& key);
  static void SaveLast100(const Last100List<std::string>& list, const std::string& key);

  // These two take a default entry for a list of texts, and none for a list of numbers.
  template <class T>
  static void InitAndLoadLast100(const std::string& key, Last100List<T>& list, const auto&... defaultEntry) {
    InitLast100(list, defaultEntry...);
    LoadLast100(key, list, defaultEntry...);
  }
  template <class T>
  static void ResetLast100(Last100List<T>& list, const std::string& key, const auto&... defaultEntry) {
    InitLast100(list, defaultEntry...);
    SaveLast100(list, key);
  }

  static void ResetLast100TimeScoreGames(Last100TimeScoreGamesEntry& entry, const std::string& timeKey,
                                         const std::string& scoreKey, const std::string& gameKey,
                                         const std::string& gameName);
  static void ResetLast100TimeGames(Last100TimeGamesEntry& entry, const std::string& timeKey,
                                    const std::string& gameKey, const std::string& gameName);
  static void ResetLast100ScoreGames(Last100ScoreGamesEntry& entry, const std::string& scoreKey,
                                     const std::string& gameKey, const std::string& gameName);

  // Drops the oldest game. Slot 0 keeps its value until the caller overwrites it.
  template <class T>
  static void MoveLast100EntriesUpByOneSlot(Last100List<T>& list) {
    std::copy_backward(list.begin(), list.end() - 1, list.end());
  }

  // `numGames` limits only NumBetterGames and TotalGames. An equal value is not a better one.
  static Shared_BetterThanInfo BetterThanInfo(float current, const Last100List<float>& list, int numGames,
                                              bool highToLow);
  static Shared_BetterThanInfo BetterThanInfo(float current, const Last100List<int>& list, int numGames,
                                              bool highToLow);

 protected:
  MetaGameSystemBase() = default;
};

}  // namespace Brevmoor::Common

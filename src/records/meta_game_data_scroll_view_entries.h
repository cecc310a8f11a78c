#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Brevmoor::Velkos {

// One row of the previous-games list.
struct MetaGameDataScrollViewEntry {
  MetaGameDataScrollViewEntry(int number, std::string iconKey, float time, std::string timeString, int score)
      : number(number),
        iconKey(std::move(iconKey)),
        time(time),
        timeString(std::move(timeString)),
        score(score),
        scoreString(std::to_string(score)) {}

  int number;           // The game's slot in its list: 0 is the most recent game.
  std::string iconKey;  // The content that the game was played in.
  float time;           // Seconds.
  std::string timeString;
  int score;  // Points or, in a timed mode, matches.
  std::string scoreString;
};

struct MetaGameDataScrollViewEntries {
  std::vector<MetaGameDataScrollViewEntry> Data;
};

}  // namespace Brevmoor::Velkos

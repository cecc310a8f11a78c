#pragma once

namespace Brevmoor::Common {

// How a finished game compares with the games played before it.
struct Shared_BetterThanInfo {
  int BetterThanLastNumGames = 0;  // The most recent games in a row that it beats.
  int BetterStreak = 0;            // The run of games, ending with this one, that each beat the one before.
  int NumBetterGames = 0;          // Of the games looked at, those that it beats.
  int TotalGames = 0;              // The games looked at.

  bool operator==(const Shared_BetterThanInfo&) const = default;
};

}  // namespace Brevmoor::Common

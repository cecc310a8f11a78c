#pragma once

#include <string>

#include "records/meta_game_system_base.h"

namespace Brevmoor::Velkos {

struct Velkos_TotalsList {
  float Time = 0;     // Seconds.
  float Matches = 0;  // A whole number.
};

// A time below 0 and a score of 0 mean that there is no record yet. `Game` is the content in which a
// record of the entry was last set.
struct RecordTimeScoreGameEntry {
  float Time = -1;  // Seconds.
  int Score = 0;    // Points.
  std::string Game;
};
struct RecordTimeGameEntry {
  float Time = -1;  // Seconds.
  std::string Game;
};
struct RecordScoreGameEntry {
  int Score = 0;  // Matches made.
  std::string Game;
};

struct Velkos_RecordsList {
  RecordTimeScoreGameEntry SpClassic, SpCubeAttack, SpStationary;
  RecordTimeScoreGameEntry SpRotateUp, SpRotateDown, SpRotateLeft, SpRotateRight;
  RecordTimeScoreGameEntry SpRotateUpLeft, SpRotateUpRight, SpRotateDownLeft, SpRotateDownRight;
  RecordScoreGameEntry Sp1Minute, Sp2Minutes, Sp5Minutes, Sp10Minutes;
  RecordTimeGameEntry Sp20Matches, Sp50Matches, Sp100Matches;
  RecordTimeScoreGameEntry CoOpClassic;
};

struct Velkos_Last100List {
  Common::Last100List<std::string> Games;  // The content of every game started, in any mode.
  Common::Last100TimeScoreGamesEntry SpClassic, SpCubeAttack, SpStationary;
  Common::Last100TimeScoreGamesEntry SpRotateUp, SpRotateDown, SpRotateLeft, SpRotateRight;
  Common::Last100TimeScoreGamesEntry SpRotateUpLeft, SpRotateUpRight, SpRotateDownLeft, SpRotateDownRight;
  Common::Last100ScoreGamesEntry Sp1Minute, Sp2Minutes, Sp5Minutes, Sp10Minutes;
  Common::Last100TimeGamesEntry Sp20Matches, Sp50Matches, Sp100Matches;
  Common::Last100TimeScoreGamesEntry CoOpClassic;
};

}  // namespace Brevmoor::Velkos

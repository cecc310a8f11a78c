#pragma once

namespace Brevmoor::Velkos {

// Names a mode's row in the table of records and in the table of statistics.
enum class RecordedMode {
  SpClassic,
  SpCubeAttack,
  SpStationary,
  SpRotateUp,
  SpRotateDown,
  SpRotateLeft,
  SpRotateRight,
  SpRotateUpLeft,
  SpRotateUpRight,
  SpRotateDownLeft,
  SpRotateDownRight,
  Sp1Minute,
  Sp2Minutes,
  Sp5Minutes,
  Sp10Minutes,
  Sp20Matches,
  Sp50Matches,
  Sp100Matches,
  CoOpClassic,
  // These two have statistics, but no records or lists.
  SpPoker,
  VsClassic,
};

}  // namespace Brevmoor::Velkos

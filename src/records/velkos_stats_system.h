/*
 * Takes the end of a game and turns it into statistics, events and reports. The public methods
 * named after modes are thin: those for a finished game go to `CountResult`, those for a game that
 * is left go to `CountAbandoned`, and those for a restart do nothing. They take no numbers,
 * because score, matches and play time are read from `VelkosGame::Instance`; so they must be
 * called while those values still belong to the game in question. `PostSubmitEvents` clears the
 * values and has to come last.
 */
#pragma once

#include <cstdint>

#include "records/recorded_mode.h"
#include "records/velkos_plus_stats_base.h"
#include "records/velkos_stats_lists.h"

namespace Brevmoor::Velkos {

// Counts, sums and bests of play, and the reports to the leaderboards. What each mode keeps, queues and
// reports is in stats_table.cpp.
class VelkosStatsSystem final : public VelkosPlus::VelkosPlusStatsBase {
  using Mode = RecordedMode;

 public:
  // `OnCreate` sets it, so it is of use only after the object has been created.
  static inline Engine::Ref<VelkosStatsSystem> Instance;

  // The leaderboards' names.
  static constexpr const char* PUZZLE_MODE_TIME = "PuzzleModeTime";
  static constexpr const char* PUZZLE_MODE_SCORE = "PuzzleModeScore";
  static constexpr const char* CUBE_ATTACK_MODE_TIME = "CubeAttackModeTime";
  static constexpr const char* CUBE_ATTACK_MODE_SCORE = "CubeAttackModeScore";
  static constexpr const char* STATIONARY_CAMERA_MODE_TIME = "StationaryCameraModeTime";
  static constexpr const char* STATIONARY_CAMERA_MODE_SCORE = "StationaryCameraModeScore";
  static constexpr const char* AUTO_ROTATE_UP_MODE_TIME = "AutoRotateUpModeTime";
  static constexpr const char* AUTO_ROTATE_UP_MODE_SCORE = "AutoRotateUpModeScore";
  static constexpr const char* AUTO_ROTATE_DOWN_MODE_TIME = "AutoRotateDownModeTime";
  static constexpr const char* AUTO_ROTATE_DOWN_MODE_SCORE = "AutoRotateDownModeScore";
  static constexpr const char* AUTO_ROTATE_LEFT_MODE_TIME = "AutoRotateLeftModeTime";
  static constexpr const char* AUTO_ROTATE_LEFT_MODE_SCORE = "AutoRotateLeftModeScore";
  static constexpr const char* AUTO_ROTATE_RIGHT_MODE_TIME = "AutoRotateRightModeTime";
  static constexpr const char* AUTO_ROTATE_RIGHT_MODE_SCORE = "AutoRotateRightModeScore";
  static constexpr const char* AUTO_ROTATE_UP_LEFT_MODE_TIME = "AutoRotateUpLeftModeTime";
  static constexpr const char* AUTO_ROTATE_UP_LEFT_MODE_SCORE = "AutoRotateUpLeftModeScore";
  static constexpr const char* AUTO_ROTATE_UP_RIGHT_MODE_TIME = "AutoRotateUpRightModeTime";
  static constexpr const char* AUTO_ROTATE_UP_RIGHT_MODE_SCORE = "AutoRotateUpRightModeScore";
  static constexpr const char* AUTO_ROTATE_DOWN_LEFT_MODE_TIME = "AutoRotateDownLeftModeTime";
  static constexpr const char* AUTO_ROTATE_DOWN_LEFT_MODE_SCORE = "AutoRotateDownLeftModeScore";
  static constexpr const char* AUTO_ROTATE_DOWN_RIGHT_MODE_TIME = "AutoRotateDownRightModeTime";
  static constexpr const char* AUTO_ROTATE_DOWN_RIGHT_MODE_SCORE = "AutoRotateDownRightModeScore";
  // The three modes with a set number of matches have a name for the time only.
  static constexpr const char* TWENTY_MATCHES_MODE_TIME = "TwentyMatchesModeTime";
  static constexpr const char* FIFTY_MATCHES_MODE_TIME = "FiftyMatchesModeTime";
  static constexpr const char* ONE_HUNDRED_MATCHES_MODE_TIME = "OneHundredMatchesModeTime";
  static constexpr const char* CO_OP_PUZZLE_MODE_TIME = "CoOpPuzzleModeTime";
  static constexpr const char* CO_OP_PUZZLE_MODE_SCORE = "CoOpPuzzleModeScore";

  // The ranges are not tied to the calendar: nothing rolls one over into another. Of `Today` only the
  // overall totals grow, and `Yesterday` and `LastMonth` never do.
  VelkosStatsList Today, ThisMonth, AllTime, Yesterday, LastMonth;

  // A game under way is not touched: its matches from before the reset still enter the emptied
  // sums when it ends. The HUD must exist already, as its record texts are rewritten too.
  void ResetVelkosLocalStats();

  // A finished game: it enters the sums, counts and bests, and goes to the mode's leaderboards.
  void UpdateVelkosSpClassicCleared() { CountResult(Mode::SpClassic); }
  // `Cleared` and `Finished` differ in name only: both lead to `CountResult`, and the mode's row
  // decides which bests and boards apply.
  void UpdateVelkosSpCubeAttackFinished() { CountResult(Mode::SpCubeAttack); }
  void UpdateVelkosSpStationaryCleared() { CountResult(Mode::SpStationary); }
  void UpdateVelkosSpRotateUpCleared() { CountResult(Mode::SpRotateUp); }
  void UpdateVelkosSpRotateDownCleared() { CountResult(Mode::SpRotateDown); }
  void UpdateVelkosSpRotateLeftCleared() { CountResult(Mode::SpRotateLeft); }
  void UpdateVelkosSpRotateRightCleared() { CountResult(Mode::SpRotateRight); }
  void UpdateVelkosSpRotateUpLeftCleared() { CountResult(Mode::SpRotateUpLeft); }
  void UpdateVelkosSpRotateUpRightCleared() { CountResult(Mode::SpRotateUpRight); }
  void UpdateVelkosSpRotateDownLeftCleared() { CountResult(Mode::SpRotateDownLeft); }
  void UpdateVelkosSpRotateDownRightCleared() { CountResult(Mode::SpRotateDownRight); }
  // Nothing here checks the clock: the mode alone picks the row, so the caller must know that the
  // time is up.
  void UpdateVelkosSp1MinuteFinished() { CountResult(Mode::Sp1Minute); }
  void UpdateVelkosSp2MinutesFinished() { CountResult(Mode::Sp2Minutes); }
  void UpdateVelkosSp5MinutesFinished() { CountResult(Mode::Sp5Minutes); }
  void UpdateVelkosSp10MinutesFinished() { CountResult(Mode::Sp10Minutes); }
  void UpdateVelkosSp20MatchesCleared() { CountResult(Mode::Sp20Matches); }
  void UpdateVelkosSp50MatchesCleared() { CountResult(Mode::Sp50Matches); }
  void UpdateVelkosSp100MatchesCleared() { CountResult(Mode::Sp100Matches); }
  void UpdateVelkosCoOpClassicCleared() { CountResult(Mode::CoOpClassic); }
  void UpdateVelkosSpPokerCleared() { CountResult(Mode::SpPoker); }
  // This mode's list has `Played` and no `Clears`, so a finished game raises `Played`.
  void UpdateVelkosVsClassicFinished() { CountResult(Mode::VsClassic); }

  // A game that the player leaves: its matches and points enter the sums, unless they already have.
  void UpdateVelkosSpClassicStartNewAndStop() { CountAbandoned(Mode::SpClassic); }
  // Cube attack has no empty restart method below: its restart comes here, and so the matches and
  // points of that attempt do enter the sums.
  void UpdateVelkosSpCubeAttackRestartStartNewAndStop() { CountAbandoned(Mode::SpCubeAttack); }
  void UpdateVelkosSpStationaryStartNewAndStop() { CountAbandoned(Mode::SpStationary); }
  void UpdateVelkosSpRotateUpStartNewAndStop() { CountAbandoned(Mode::SpRotateUp); }
  void UpdateVelkosSpRotateDownStartNewAndStop() { CountAbandoned(Mode::SpRotateDown); }
  void UpdateVelkosSpRotateLeftStartNewAndStop() { CountAbandoned(Mode::SpRotateLeft); }
  void UpdateVelkosSpRotateRightStartNewAndStop() { CountAbandoned(Mode::SpRotateRight); }
  void UpdateVelkosSpRotateUpLeftStartNewAndStop() { CountAbandoned(Mode::SpRotateUpLeft); }
  void UpdateVelkosSpRotateUpRightStartNewAndStop() { CountAbandoned(Mode::SpRotateUpRight); }
  void UpdateVelkosSpRotateDownLeftStartNewAndStop() { CountAbandoned(Mode::SpRotateDownLeft); }
  void UpdateVelkosSpRotateDownRightStartNewAndStop() { CountAbandoned(Mode::SpRotateDownRight); }
  void UpdateVelkosSp1MinuteStartNewAndStop() { CountAbandoned(Mode::Sp1Minute); }
  void UpdateVelkosSp2MinutesStartNewAndStop() { CountAbandoned(Mode::Sp2Minutes); }
  void UpdateVelkosSp5MinutesStartNewAndStop() { CountAbandoned(Mode::Sp5Minutes); }
  void UpdateVelkosSp10MinutesStartNewAndStop() { CountAbandoned(Mode::Sp10Minutes); }
  void UpdateVelkosSp20MatchesStartNewAndStop() { CountAbandoned(Mode::Sp20Matches); }
  void UpdateVelkosSp50MatchesModeStartNewAndStop() { CountAbandoned(Mode::Sp50Matches); }
  void UpdateVelkosSp100MatchesStartNewAndStop() { CountAbandoned(Mode::Sp100Matches); }
  void UpdateVelkosCoOpClassicStartNewAndStop() { CountAbandoned(Mode::CoOpClassic); }
  void UpdateVelkosSpPokerStartNewAndStop() { CountAbandoned(Mode::SpPoker); }
  void UpdateVelkosVsClassicStartNewAndStop() { CountAbandoned(Mode::VsClassic); }

  // A restart plays the same block again; the attempt that it throws away counts for nothing.
  void UpdateVelkosSpClassicRestart() {}
  // The empty bodies leave the game's score, matches and play time as they are. The code that
  // restarts has to clear them, or the next count would take them in too.
  void UpdateVelkosSpStationaryRestart() {}
  void UpdateVelkosSpRotateUpRestart() {}
  void UpdateVelkosSpRotateDownRestart() {}
  void UpdateVelkosSpRotateLeftRestart() {}
  void UpdateVelkosSpRotateRightRestart() {}
  void UpdateVelkosSpRotateUpLeftRestart() {}
  void UpdateVelkosSpRotateUpRightRestart() {}
  void UpdateVelkosSpRotateDownLeftRestart() {}
  void UpdateVelkosSpRotateDownRightRestart() {}
  void UpdateVelkosSp1MinuteRestart() {}
  void UpdateVelkosSp2MinutesRestart() {}
  void UpdatVelkosSp5MinutesRestart() {}
  void UpdatVelkosSp10MinutesRestart() {}
  void UpdateVelkosSp20MatchesRestart() {}
  void UpdateVelkosSp50MatchesModeRestart() {}
  void UpdateVelkosSp100MatchesRestart() {}
  void UpdateVelkosCoOpClassicRestart() {}
  void UpdateVelkosSpPokerRestart() {}
  void UpdateVelkosVsClassicRestart() {}

  // Copies the game's time, score and matches into the fields to submit; after `PostSubmitEvents`
  // it would copy zeros.
  void SubmitEvents() override;
  // Once score and matches are zero, a later `StartNewAndStop` call adds nothing.
  void PostSubmitEvents() override;
  // Hundredths of a second, cut off and not rounded: 12.349 seconds give 1234.
  std::int64_t PlaytimeTimerX100() const override;
  // Thousandths, cut off in the same way: 12.5 seconds give 12500. `SubmitEvents` takes the
  // hundredths instead.
  std::int64_t PlaytimeTimerX1000() const override;
  // One of the two is enough: 3 matches with a score of 0 still count.
  bool scoreAndMatchesAreNotZero() const override;

 private:
  void OnCreate() override;

  // Must be called once per game: it sets `ResultWasCounted` but does not look at it, so a second
  // call would add the same game again.
  void CountResult(Mode mode);
  // Leaves bests, XP and leaderboards alone, and queues no result event. It returns early if the
  // result was counted or if score and matches are both zero.
  void CountAbandoned(Mode mode);
};

}  // namespace Brevmoor::Velkos

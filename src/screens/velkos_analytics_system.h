/*
 * Gives each mode a function of its own without parameters, so that it can be bound directly to an
 * event and no caller has to spell a mode's name. All of them pass through one private function,
 * which adds the details of the game.
 */
#pragma once

namespace Brevmoor::Velkos {

// Reports that a game was opened, and each start of a mode.
class VelkosAnalyticsSystem {
 public:
  // Needs a running game, since the report includes its name.
  static void SubmitGameOpen();

  // The literal is sent as it stands, so altering one would split that mode's figures from those
  // already collected.
  static void SubmitPuzzleMode() { SubmitModeOpen("PuzzleMode"); }
  static void SubmitCubeAttackMode() { SubmitModeOpen("CubeAttackMode"); }
  static void SubmitStationaryCameraMode() { SubmitModeOpen("StationaryCameraMode"); }
  static void SubmitAutoRotateUpMode() { SubmitModeOpen("AutoRotateUpMode"); }
  static void SubmitAutoRotateDownMode() { SubmitModeOpen("AutoRotateDownMode"); }
  static void SubmitAutoRotateLeftMode() { SubmitModeOpen("AutoRotateLeftMode"); }
  static void SubmitAutoRotateRightMode() { SubmitModeOpen("AutoRotateRightMode"); }
  static void SubmitAutoRotateUpLeftMode() { SubmitModeOpen("AutoRotateUpLeftMode"); }
  static void SubmitAutoRotateUpRightMode() { SubmitModeOpen("AutoRotateUpRightMode"); }
  static void SubmitAutoRotateDownLeftMode() { SubmitModeOpen("AutoRotateDownLeftMode"); }
  static void SubmitAutoRotateDownRightMode() { SubmitModeOpen("AutoRotateDownRightMode"); }
  static void Submit1MinuteMode() { SubmitModeOpen("1MinuteMode"); }
  static void Submit2MinutesMode() { SubmitModeOpen("2MinutesMode"); }
  static void Submit5MinutesMode() { SubmitModeOpen("5MinutesMode"); }
  static void Submit10MinutesMode() { SubmitModeOpen("10MinutesMode"); }
  static void Submit20MatchesMode() { SubmitModeOpen("20MatchesMode"); }
  static void Submit50MatchesMode() { SubmitModeOpen("50MatchesMode"); }
  static void Submit100MatchesMode() { SubmitModeOpen("100MatchesMode"); }
  static void SubmitCoOpPuzzleMode() { SubmitModeOpen("CoOpPuzzleMode"); }
  static void SubmitVersusMode() { SubmitModeOpen("VersusMode"); }
  static void SubmitPokerMode() { SubmitModeOpen("PokerMode"); }

 private:
  // Kept private so that only the names listed above can be sent. A new mode needs its own
  // wrapper.
  static void SubmitModeOpen(const char* mode);
};

}  // namespace Brevmoor::Velkos

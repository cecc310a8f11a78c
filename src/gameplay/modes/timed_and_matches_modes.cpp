/*
 * Runs two families of solo matching games: one counts matches against a fixed time, the other
 * counts time against a fixed number of matches. In both, Play moves the clock, takes input,
 * settles a chosen pair and then tests for the end, while DoWhenMatched keeps the match display
 * current. Finish enters the end screen, checks the records and picks one message from the
 * results. The running figures live in the shared game object, so Restart resets them there before
 * it refreshes the HUD.
 */
#include "gameplay/modes/timed_and_matches_modes.h"

#include <algorithm>

#include "framework/off_axis_projection_camera.h"
#include "gameplay/velkos_audio_manager.h"
#include "screens/velkos_eog_screen.h"
#include "screens/velkos_hud.h"

namespace Brevmoor::Velkos {

using namespace Engine;

namespace {

// The messages of a mode that is judged by one figure, from the proudest down.
struct Messages {
  void (VelkosEOGScreen::*Record)();
  void (VelkosEOGScreen::*Streak)();
  void (VelkosEOGScreen::*BetterThanLastN)();
  void (VelkosEOGScreen::*BetterThanLast)();
  void (VelkosEOGScreen::*NOfN)();
  void (VelkosEOGScreen::*Plain)();

  // Takes the first case that holds, so a record hides a streak, and a streak hides the comparison
  // with recent games. With a streak of 1 and 4 recent games beaten, BetterThanLastN is shown;
  // with a streak of 2, Streak is. NumBetterGames must be above 1 for NOfN, so 0 and 1 fall to
  // Plain.
  void Show(bool isRecord, const Common::Shared_BetterThanInfo& info) const {
    const auto message = isRecord                           ? Record
                         : info.BetterStreak > 1            ? Streak
                         : info.BetterThanLastNumGames > 1  ? BetterThanLastN
                         : info.BetterThanLastNumGames == 1 ? BetterThanLast
                         : info.NumBetterGames > 1          ? NOfN
                                                            : Plain;
    ((*VelkosEOGScreen::Instance).*message)();
  }
};

constexpr Messages kTimedMessages{
    .Record = &VelkosEOGScreen::ShowRecordMatchesMsgAndButtons,
    .Streak = &VelkosEOGScreen::ShowBetterThanStreakMatchesMsgAndButtons,
    .BetterThanLastN = &VelkosEOGScreen::ShowBetterThanLastNGamesMatchesMsgAndButtons,
    .BetterThanLast = &VelkosEOGScreen::ShowBetterThanLastMatchesMsgAndButtons,
    .NOfN = &VelkosEOGScreen::ShowNOfNGamesMatchesMsgAndButtons,
    .Plain = &VelkosEOGScreen::ShowTimedModeOverMsgAndButtons,
};
constexpr Messages kMatchesMessages{
    .Record = &VelkosEOGScreen::ShowRecordAchievedDisplay,
    .Streak = &VelkosEOGScreen::ShowBetterThanStreakTimeMsgAndButtons,
    .BetterThanLastN = &VelkosEOGScreen::ShowBetterThanLastNGamesTimeMsgAndButtons,
    .BetterThanLast = &VelkosEOGScreen::ShowBetterThanLastTimeMsgAndButtons,
    .NOfN = &VelkosEOGScreen::ShowNOfNGamesTimeMsgAndButtons,
    .Plain = &VelkosEOGScreen::ShowMatchesModeOverMsgAndButtons,
};

// The last steps of a restart, the same for both families.
void FinishRestart() {
  VelkosGame::Instance->SaveTotalMadeMatchesAndCheckMatchAchievements();
  VelkosAudioManager::Instance->PlayObjectSoundsX5();
}

}  // namespace

// Timed.

void VelkosTMModeBase::Show_HUD() { VelkosHUD::Instance->Show_SpTimed_HUD(duration); }
void VelkosTMModeBase::Show_HUD_Displays() { VelkosHUD::Instance->Show_SpTimed_Displays(); }

void VelkosTMModeBase::Set_HUD_Record_Displays() {
  // The record score is shown as a number of matches in these modes.
  VelkosHUD::Instance->SetSingleplayerRecordNumMatchesValTexts(RecordScoreText());
}

void VelkosTMModeBase::ShowTimeRemaining() const {
  // The clock is shown before the end of the game is tested, so it can have run past the limit:
  // 60.02 of 60 seconds would give -0.02 without the clamp.
  const float remaining = std::max(duration - Game().Playtime, 0.f);
  VelkosHUD::Instance->SetSingleplayerTimeRemainingValTexts(VelkosGame::ReturnFormattedTimePlayed(remaining));
}

void VelkosTMModeBase::ShowMatchesMade() {
  VelkosHUD::Instance->SetSingleplayerCurrentNumMatchesValTexts(std::to_string(Game().NumMatches));
}

void VelkosTMModeBase::OnFrame() {
  // While the block is being replaced, the base class's frame work is skipped and just the number
  // of cubes is watched.
  if (GameState == VelkosGame::GameState::MidgameSetup) return CheckForSwitchToPlayState();
  VelkosGameModeBase::OnFrame();
}

void VelkosTMModeBase::Play() {
  VelkosGame& game = Game();
  game.Playtime += Time::Delta();
  ShowTimeRemaining();
  HandleSinglePlayerInput();
  // Settled before the time is tested, so a pair completed in the last frame is still dealt with.
  ProcessSinglePlayerTwoCubesSelected();
  // An empty block goes first even when the time is up in the same frame. Finish then follows from
  // a later Play.
  if (game.Player1NumCubesLeft <= 0) {
    Refill();
  } else if (game.Playtime >= duration) {
    Finish();
  }
}

// The clock does not wait for the new block to grow in.
void VelkosTMModeBase::Refill() {
  VelkosGame& game = Game();
  game.DeleteSpawedCubes(false);
  GameState = VelkosGame::GameState::MidgameSetup;
  Common::OffAxisProjectionCameraOne::Instance->Reset();
  // Cleared before the new setup begins, so that the flag of the earlier block isn't taken for
  // this one's.
  game.CubesSetupFinished = false;
  game.SetUpCubes(true);
}

void VelkosTMModeBase::CheckForSwitchToPlayState() {
  // Goes by the count of cubes and not by CubesSetupFinished.
  if (Game().Player1NumCubesLeft >= VelkosGame::NUM_SPAWNED_CUBES) SetModeToPlay();
}

void VelkosTMModeBase::Finish() {
  VelkosGame& game = Game();
  // The last frame may overshoot, so 60.02 is put back to 60 before the end screen and the records
  // use the time.
  game.Playtime = duration;
  EOGEnteredCommon();
  CheckAndRecordRecords();
  // Judged by score, and after the record check, so that the message can reflect this game's
  // result.
  kTimedMessages.Show(game.NewRecordScoreAllTimeAchieved, game.BetterThanInfoScore);
  SubmitClearedCubesToCloud();
}

void VelkosTMModeBase::Restart() {
  RestoreBlock();
  // Both figures are reset before the two calls below, which read them from the game.
  Game().Playtime = 0;
  Game().NumMatches = 0;
  ShowTimeRemaining();
  ShowMatchesMade();
  FinishRestart();
}

// Matches.

void VelkosMTCHModeBase::Show_HUD() { VelkosHUD::Instance->Show_SpMatches_HUD(numMatchesToMake); }
void VelkosMTCHModeBase::Show_HUD_Displays() { VelkosHUD::Instance->Show_SpMatches_Displays(); }

void VelkosMTCHModeBase::Set_HUD_Record_Displays() {
  VelkosHUD::Instance->SetSingleplayerRecordMtchPlayTimeValTexts(RecordTimeText());
}

// Changes the counter and its display together; setup, matches, finish and restart all go through
// here.
void VelkosMTCHModeBase::SetMatchesLeft(int matches) {
  Game().NumMatchesLeftToClear = matches;
  VelkosHUD::Instance->SetSingleplayerMatchesRemainingValTexts(std::to_string(matches));
}

void VelkosMTCHModeBase::PrepareSetup() {
  VelkosGameModeBase::PrepareSetup();
  SetMatchesLeft(numMatchesToMake);
}

void VelkosMTCHModeBase::Play() {
  RunSinglePlayerClock();
  HandleSinglePlayerInput();
  ProcessSinglePlayerTwoCubesSelected();
  // DoWhenMatched takes 1 off the counter for a match, and the goal is reached at 0.
  if (Game().NumMatchesLeftToClear <= 0) Finish();
}

void VelkosMTCHModeBase::DoWhenMatched() { SetMatchesLeft(Game().NumMatchesLeftToClear - 1); }

void VelkosMTCHModeBase::Finish() {
  VelkosGame& game = Game();
  // The goal can be met with cubes still standing, so the rest of the block is removed.
  game.RemoveCubes(false, false);
  VelkosAudioManager::Instance->PlayRandomObjectSound();
  EOGEnteredCommon();
  CheckAndRecordRecords();
  // Here the time decides, where the timed modes go by score.
  kMatchesMessages.Show(game.NewRecordTimeAllTimeAchieved, game.BetterThanInfoTime);
  // The test in Play also lets a negative count through; this leaves the counter and the display
  // at 0.
  SetMatchesLeft(0);
  SubmitClearedCubesToCloud();
}

void VelkosMTCHModeBase::Restart() {
  RestoreBlock();
  Game().Playtime = 0;
  // Reads Playtime, so it has to follow the reset.
  VelkosHUD::Instance->SetSingleplayerCurrentPlayTimeValTexts(Game().ReturnFormattedCurrentPlayedTime());
  SetMatchesLeft(numMatchesToMake);
  FinishRestart();
}

}  // namespace Brevmoor::Velkos

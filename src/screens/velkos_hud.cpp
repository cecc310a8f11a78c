/*
 * Shows and hides the in-play buttons and displays by view name, and answers presses on the
 * buttons. Each family's Show method puts up its buttons, then hands its display method to
 * ShowDisplaysIfWanted, which runs it or hides all displays, depending on the game's ShowTimers.
 * The press handlers go through AcceptPress, which turns them away unless the game is playing.
 * Pausing changes the block, the game and the running mode, and the pause menu has to undo all
 * three. The poker widgets stand apart: they are switched as objects, not through views.
 */
#include "screens/velkos_hud.h"

#include "engine/ui/view.h"
#include "framework/off_axis_projection_camera.h"
#include "gameplay/modes/classic_modes.h"
#include "gameplay/velkos_audio_manager.h"
#include "gameplay/velkos_game.h"
#include "screens/velkos_pause_menu.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

namespace {

constexpr float kPortraitResetCamDelay = 1;  // Seconds.

void ShowViews(std::initializer_list<std::string_view> views) {
  for (std::string_view view : views) View::Show(VelkosHUD::VELKOS_HUD, view);
}

void HideViews(std::initializer_list<std::string_view> views) {
  for (std::string_view view : views) View::Hide(VelkosHUD::VELKOS_HUD, view);
}

// The buttons act only in play, and answer with one of the block's sounds when they do.
bool AcceptPress() {
  if (!VelkosGame::Instance->IsPlaying()) return false;
  // The sound is part of accepting, so a handler must call this once per press; a second call
  // would play a second sound.
  VelkosAudioManager::Instance->PlayRandomObjectSound();
  return true;
}

}  // namespace

void VelkosHUD::Show_SpClassic_HUD() {
  ShowViews({kSpPause, kSpResetCam});
  ShowDisplaysIfWanted(&VelkosHUD::Show_SpClassic_Displays);
}

// The one family without a camera reset button. Its displays are the classic ones.
void VelkosHUD::Show_SpStationary_HUD() {
  ShowViews({kSpPause});
  ShowDisplaysIfWanted(&VelkosHUD::Show_SpClassic_Displays);
}

void VelkosHUD::Show_SpTimed_HUD(float duration) {
  ShowViews({kSpPause, kSpResetCam});
  ShowDisplaysIfWanted(&VelkosHUD::Show_SpTimed_Displays);
  // The starting texts are set even when the timers are off. If the displays are turned on later,
  // they already hold a value.
  SetSingleplayerTimeRemainingValTexts(VelkosGame::ReturnFormattedTimePlayed(duration));
  SetSingleplayerCurrentNumMatchesValTexts("0");
}

void VelkosHUD::Show_SpMatches_HUD(int numMatchesToMake) {
  ShowViews({kSpPause, kSpResetCam});
  ShowDisplaysIfWanted(&VelkosHUD::Show_SpMatches_Displays);
  // Nothing is matched yet, so the count starts at the full target: a 20 match game begins with
  // "20".
  SetSingleplayerMatchesRemainingValTexts(std::to_string(numMatchesToMake));
}

void VelkosHUD::Show_CoOp_HUD() {
  ShowViews({kCoOpPause, kCoOpResetCam});
  ShowDisplaysIfWanted(&VelkosHUD::Show_CoOp_HUD_Displays);
}

void VelkosHUD::Show_Vs_HUD() {
  ShowViews({kVsPause, kVsResetCam});
  ShowDisplaysIfWanted(&VelkosHUD::Show_Vs_HUD_Displays);
}

// The member pointer lets every family share one test. The else branch matters when displays are
// already up, since not showing new ones would leave the old ones standing.
void VelkosHUD::ShowDisplaysIfWanted(void (VelkosHUD::*show)()) {
  if (VelkosGame::Instance->ShowTimers) {
    (this->*show)();
  } else {
    Hide_All_Displays();
  }
}

void VelkosHUD::Show_SpClassic_Displays() {
  ShowViews({kSpPlaytime, kSpRecordPlaytime, kSpScoresAndMultiplier});
}
void VelkosHUD::Show_SpTimed_Displays() { ShowViews({kSpTimed}); }
void VelkosHUD::Show_SpMatches_Displays() { ShowViews({kSpPlaytime, kSpMatches, kSpRecordMtchPlaytime}); }
void VelkosHUD::Show_CoOp_HUD_Displays() { ShowViews({kCoOpTimers}); }
void VelkosHUD::Show_Vs_HUD_Displays() { ShowViews({kVsTimers}); }

void VelkosHUD::Show_HUD_Displays() {
  // The running mode chooses which displays to bring back. With no mode returned, nothing is
  // shown.
  if (auto* mode = VelkosGame::Instance->GameModes.ActiveModeWithoutPoker()) mode->Show_HUD_Displays();
}

void VelkosHUD::Hide_All_Buttons() {
  // Hide relies on this list and the one below being complete. A new view constant must be added
  // to one of them, or it stays on screen after Hide.
  HideViews({kSpPause, kSpResetCam, kCoOpPause, kCoOpResetCam, kVsPause, kVsResetCam});
}

void VelkosHUD::Hide_All_Displays() {
  HideViews({kSpPlaytime, kSpRecordPlaytime, kSpScoresAndMultiplier, kSpTimed, kSpMatches,
             kSpRecordMtchPlaytime, kCoOpTimers, kVsTimers});
}

void VelkosHUD::Hide() {
  Hide_All_Buttons();
  Hide_All_Displays();
}

void VelkosHUD::Do_PauseButton_PressIfOK() {
  IfNotLockedDownLockdownAndDo([this] { Do_PauseButton_Press(); });
}

// Skips the lockdown check that the IfOK form makes, but still refuses a press outside play.
void VelkosHUD::Do_PauseButton_Press() {
  if (!AcceptPress()) return;
  VelkosGame& game = *VelkosGame::Instance;
  // The block goes, so that nobody can look for pairs while the clock stands.
  game.ObjectsRoot->LocalScale = Vec3{0};
  game.SetModeToPaused();
  // The game and the mode each hold a state of their own, so both must be set. If no mode is
  // returned, the game alone is paused.
  if (auto* mode = game.GameModes.ActiveModeWithoutPoker()) mode->GameState = VelkosGame::GameState::Paused;
  VelkosPauseMenu::Instance->Show_All_UIViews();
}

void VelkosHUD::ResetCameraButtonPressed(int CameraToReset) {
  if (!AcceptPress()) return;
  Object& rig = CameraToReset == 2 ? OffAxisProjectionCameraTwo::Instance->Owner()
                                   : OffAxisProjectionCameraOne::Instance->Owner();
  // Clears just the rig's own turn; its position and scale stay as they are.
  rig.LocalRotation = kNoRotation;
}

void VelkosHUD::RestartButtonPressed() {
  if (AcceptPress()) VelkosSpStationaryMode::Instance->Restart();
}

void VelkosHUD::StartNewButtonPressed() {
  if (AcceptPress()) VelkosSpStationaryMode::Instance->StartNew();
}

void VelkosHUD::ResetPokerModeCardDisplays() {
  for (Image* card : PokerMode.CardDisplays) {
    // Index 54 is the last of the 55 sprites, so it is always within the array. All five card
    // images must still exist when this is called.
    card->Picture = PokerMode.CardSprites[VelkosPokerModeHUDList::kEmptyCard];
  }
}

// Only on its own hand's name: the name of a hand before may still be fading, and keeps its own points.
void VelkosHUD::SetPokerModeHandPoints(int hand, int points) {
  // The pair's comes first. A hand of nothing has no name, and its place lies past the end.
  const auto plate = static_cast<std::size_t>(hand - 1);
  // For example, hand 1 writes to plate 0 and hand 11 to plate 10. Hand 0 gives -1, which the
  // unsigned cast turns into the largest index, so this one comparison rejects both ends. Points
  // of 50 read "+50".
  if (plate < PokerMode.HandPoints.size()) PokerMode.HandPoints[plate]->SetText("+" + std::to_string(points));
}

// Brings back the cards and their button, but not the hand names that HidePokerModeUI switches
// off.
void VelkosHUD::ShowPokerModeUI() { SetPokerModeUIActive(true); }

void VelkosHUD::HidePokerModeUI() {
  SetPokerModeUIActive(false);
  const PokerModeHandMsgsList& names = PokerMode.HandMsgs;
  for (Image* name : {names.Pair, names.TwoPairs, names.ThreeOfAKind, names.Straight, names.AceHighStraight,
                      names.Flush, names.FullHouse, names.FourOfAKind, names.FiveOfAKind, names.StraightFlush,
                      names.RoyalStraightFlush}) {
    // Some may have gone already, when the mode ends because the scene does.
    if (name) name->Owner().SetActive(false);
  }
}

void VelkosHUD::SetPokerModeUIActive(bool active) {
  for (Image* card : PokerMode.CardDisplays) {
    // HidePokerModeUI comes through here first, so cards and button need the same check for
    // objects already gone as the names do.
    if (card) card->Owner().SetActive(active);
  }
  if (PokerMode.ClearCardsButton) PokerMode.ClearCardsButton->Owner().SetActive(active);
}

// Just schedules the change: the button is switched on one second later, by
// DoShowPortraitResetCam.
void VelkosHUD::ShowPortraitResetCam() { After(kPortraitResetCamDelay, &VelkosHUD::DoShowPortraitResetCam); }
void VelkosHUD::DoShowPortraitResetCam() { SinglePlayer.PortraitSpResetCam->Owner().SetActive(true); }
void VelkosHUD::HidePortraitResetCam() { SinglePlayer.PortraitSpResetCam->Owner().SetActive(false); }

}  // namespace Brevmoor::Velkos

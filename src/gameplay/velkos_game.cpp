/*
 * Keeps the state of the game in progress and the small operations that modes and cubes perform on
 * it. Creation loads the stored options and resets the state, and each frame then advances the
 * pulse clock and the mouse movement. Taps arrive as slots in a player's selection; after a failed
 * pair the second cube becomes the first of the next try. Scores and multipliers are changed here
 * and written straight to the HUD, which must therefore exist before this component is created.
 */
#include "gameplay/velkos_game.h"

#include "achievements/velkos_achievements_system.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "framework/current_content.h"
#include "framework/effects_manager.h"
#include "framework/off_axis_projection_camera.h"
#include "framework/settings_utils.h"
#include "gameplay/velkos_audio_manager.h"
#include "gameplay/velkos_cube.h"
#include "records/velkos_meta_game_system.h"
#include "screens/velkos_analytics_system.h"
#include "screens/velkos_hud.h"

namespace Brevmoor::Velkos {

using namespace Common;
using namespace Engine;

namespace {

constexpr std::string_view kShowTutorial = "ShowTutorial";
constexpr std::string_view kTutorialWasShown = "TutorialWasShown";
constexpr std::string_view kShowTimers = "ShowTimers";
constexpr std::string_view kShowBg = "ShowBg";

// SelectionOf takes any number but 2 for player 1, so Select and KeepSecondSelection use this test
// to ignore other numbers.
bool IsPlayer(int playerNum) { return playerNum == 1 || playerNum == 2; }

}  // namespace

void VelkosGame::OnCreate() {
  Instance = this;
  // The wipe has to come before the loads below, or this run would still use the old options.
  if (ClearSettings) SettingsUtils::ClearAllSettings();
  ShowTutorial = SettingsUtils::LoadToggle(kShowTutorial, false);
  TutorialWasShown = SettingsUtils::LoadToggle(kTutorialWasShown, false);
  ShowTimers = SettingsUtils::LoadToggle(kShowTimers, true);
  ShowBg = SettingsUtils::LoadToggle(kShowBg, true);
  // Without a starting position, the first frame would report the whole distance from the origin
  // as mouse movement.
  MouseLastPos = Input::MousePosition();
  VelkoName = CurrentContent::Name();
  Reset();
}

void VelkosGame::OnFirstFrame() { VelkosAnalyticsSystem::SubmitGameOpen(); }

void VelkosGame::OnFrame() {
  // 1.5 is a whole number of pulses, so the wrap cannot be seen.
  CubeTimer += 0.5f * Time::Delta();
  if (CubeTimer > 1.5f) CubeTimer = 0;

  MouseDelta = Input::MousePosition() - MouseLastPos;
  MouseLastPos = Input::MousePosition();
}

void VelkosGame::Reset() {
  SetModeToNotInGame();
  // A setup routine left running would go on working on the state cleared below.
  Stop(setUp_);
  GameEndPopTimer = GameEndNextPopTime = 0;
  ResetCurrentScoreAndMultiplierAndPlaytime();
  ResetSelectedCubeNums();
  NumMatches = 0;
  CloseComboWindow();
  NewRecordTimeAllTimeAchieved = NewRecordScoreAllTimeAchieved = false;

  SpawnedObjects = {};
  Player1NumCubesLeft = 0;
  CubeToBeTestedSlot = NUM_CUBE_PUZZLE_MODE_INITIAL_SPAWN_SLOT;
  ObjectType = ObjectTypeNumRepeated = 0;
  CubesSetupFinished = false;
  CubeTimer = 0.5f;

  CurrentRotAmtX = CurrentRotAmtY = 0;
  ResetInputDistanceP1();
  ResetInputDistanceP2();
}

void VelkosGame::ResetCurrentScoreAndMultiplierAndPlaytime() {
  Playtime = 0;
  Score = 0;
  // The multiplier rests at 1, not 0, because it is a factor of the points for a match.
  Player1CurrentMultiplier = 1;
  ResultWasCounted = false;

  // The mode is not asked for, so the single-player and co-op texts are both brought back to their
  // starting values.
  VelkosHUD& hud = *VelkosHUD::Instance;
  hud.SetSingleplayerCurrentPlayTimeValTexts(ReturnFormattedCurrentPlayedTime());
  hud.SetCoOpCurrentPlayTimeValTexts(ReturnFormattedCurrentPlayedTime());
  hud.SetSingleplayerCurrentScoreValTexts("0");
  hud.SetCoOpCurrentScoreValTexts("0");
  hud.SetSingleplayerCurrentMultiplierValTexts("1");
  hud.SetCoOpCurrentMultiplierValTexts("1");
}

void VelkosGame::ResetSelectedCubeNums() {
  SelectionOf(1).Clear();
  SelectionOf(2).Clear();
}

void VelkosGame::ClearGame() {
  // A timed game can be left while its new block is still spinning in.
  Stop(setUp_);
  DeleteSpawedCubes(false);
  // Lets the first cube of the next block be heard instead of being counted among the silent ones.
  VelkosAudioManager::Instance->ResetGameSetupObjectSpawnSoundsCounter();
  VelkosAudioManager::Instance->PlayRandomObjectSound();
  OffAxisProjectionCameraOne::Instance->Reset();
  if (GameModesList::IsActive(GameModes.CoOpClassicMode) ||
      GameModesList::IsActive(GameModes.VsClassicMode)) {
    OffAxisProjectionCameraTwo::Instance->Reset();
  }
  ResetCurrentScoreAndMultiplierAndPlaytime();
  // Matches made in a game that is left early are recorded too.
  SaveTotalMadeMatchesAndCheckMatchAchievements();
  SetModeToNotInGame();
}

void VelkosGame::SaveTotalMadeMatchesAndCheckMatchAchievements() {
  VelkosMetaGameSystem::Instance->RecordTotalMatches();
  VelkosAchievementsSystem::Instance->CheckMatchAchievements();
}

void VelkosGame::DoGameEndPops() {
  GameEndPopTimer += Time::Delta();
  // At most one pop per call. After a pop at 3 seconds, the next one falls due between 3.05 and
  // 3.2 seconds.
  if (GameEndNextPopTime >= GameEndPopTimer) return;
  EffectsManager::Instance->SpawnRandomParticle(GAME_END_POP_SPAWN_LOC_MIN, GAME_END_POP_SPAWN_LOC_MAX);
  VelkosAudioManager::PlayFireworks();
  GameEndNextPopTime =
      GameEndPopTimer + Random::Range(GAME_END_POP_NEXT_POP_TIME_MIN, GAME_END_POP_NEXT_POP_TIME_MAX);
}

// Selections.

void VelkosGame::Selection::Add(int slot) const {
  // The count before the increment picks the field: 0 fills First, 1 fills Second, and a third
  // slot is ignored. The method can be const because the members are references to the game's own
  // fields.
  if (Count < 2) (Count++ == 0 ? First : Second) = slot;
}

void VelkosGame::Selection::Clear() const {
  Count = 0;
  First = Second = kNoCube;
}

// The result is a view, not a snapshot: writing through it, or through a copy of it, changes that
// player's fields in the game.
VelkosGame::Selection VelkosGame::SelectionOf(int playerNum) {
  if (playerNum == 2)
    return {Player2NumSelectedCubes, Player2FirstSelectedCubeNum, Player2SecondSelectedCubeNum};
  return {Player1NumSelectedCubes, Player1FirstSelectedCubeNum, Player1SecondSelectedCubeNum};
}

void VelkosGame::Select(int slot, int playerNum) {
  if (IsPlayer(playerNum)) SelectionOf(playerNum).Add(slot);
}

// Needs two selected cubes, since both slots are used as indices into SpawnedObjects. With 12 and
// 40 selected, 40 moves to First and the count becomes 1; Second still reads 40 but no longer
// counts.
void VelkosGame::KeepSecondSelection(bool unmarkFirst, int playerNum) {
  if (!IsPlayer(playerNum)) return;
  const Selection selection = SelectionOf(playerNum);
  if (unmarkFirst) SpawnedObjects[selection.First]->Deselect();
  selection.First = selection.Second;
  selection.Count = 1;

  VelkosAudioManager& audio = *VelkosAudioManager::Instance;
  if (!audio.onlyPlaySoundsOnMatch) audio.PlayMismatchSound(SpawnedObjects[selection.Second]->CubeTypeNum());
}

void VelkosGame::DeselectSelectedCubes_SinglePlayer(bool cubesAreSame) {
  // When both selections are the same cube, it must keep its mark, because it is also the one that
  // stays selected.
  KeepSecondSelection(!cubesAreSame, 1);
}

void VelkosGame::DeselectSelectedCubes_CoOp(bool cubesAreSame, int playerNum) {
  KeepSecondSelection(!cubesAreSame, playerNum);
}

void VelkosGame::DeselectSelectedCubes_Versus(bool cubesAreSame, int playerNum) {
  // A cube has one mark for both players, so it stays on while the rival holds the cube too.
  const bool rivalHoldsIt = SelectionOf(OtherPlayer(playerNum)).Holds(SelectionOf(playerNum).First);
  // The rival check has to be made before this call, which overwrites First.
  KeepSecondSelection(!cubesAreSame && !rivalHoldsIt, playerNum);
}

// Points.

void VelkosGame::GivePoints_SinglePlayer() {
  // With a multiplier of 3, a match is worth 30 points.
  Score += Player1CurrentMultiplier * BASE_POINTS_PER_MATCH;
  VelkosHUD::Instance->SetSingleplayerCurrentScoreValTexts(std::to_string(Score));
}

void VelkosGame::GivePoints_CoOp() {
  Score += Player1CurrentMultiplier * BASE_POINTS_PER_MATCH;
  VelkosHUD::Instance->SetCoOpCurrentScoreValTexts(std::to_string(Score));
}

void VelkosGame::GivePoints_Versus_Player1() {
  // Versus points are plain counts of matches; the multiplier plays no part.
  VelkosHUD::Instance->SetVersusPlayer1ScoreValTexts(std::to_string(++Player1Score));
}

void VelkosGame::GivePoints_Versus_Player2() {
  VelkosHUD::Instance->SetVersusPlayer2ScoreValTexts(std::to_string(++Player2Score));
}

bool VelkosGame::ContinueCombo() {
  // A combo is running while its window is open or the multiplier is still above 1, so a match at
  // multiplier 3 raises it to 4 even after the window has closed. The timers are left alone: a
  // full new window takes a call to OpenComboWindow.
  if (MultiplierTimer <= 0 && Player1CurrentMultiplier <= 1) return false;
  ++Player1CurrentMultiplier;
  return true;
}

// Call once per frame, as each call takes off the frame's time. Once the down timer falls below
// zero, the multiplier loses one step and the timer gets another 2.5 seconds, so 4 sinks to 3, 2
// and 1 in turn and stops there. The result tells whether the HUD text has to change.
bool VelkosGame::DecayMultiplier() {
  MultiplierTimer -= Time::Delta();
  MultiplierDownTimer -= Time::Delta();
  if (MultiplierDownTimer >= 0 || Player1CurrentMultiplier <= 1) return false;
  --Player1CurrentMultiplier;
  MultiplierDownTimer = COMBO_TIME;
  return true;
}

void VelkosGame::ProcessMultiplier_SinglePlayer() {
  if (!DecayMultiplier()) return;
  VelkosHUD::Instance->SetSingleplayerCurrentMultiplierValTexts(std::to_string(Player1CurrentMultiplier));
}

void VelkosGame::ProcessMultiplier_CoOp() {
  if (!DecayMultiplier()) return;
  VelkosHUD::Instance->SetCoOpCurrentMultiplierValTexts(std::to_string(Player1CurrentMultiplier));
}

// Options.

void VelkosGame::ToggleShowTutorial() { SettingsUtils::FlipToggle(kShowTutorial, ShowTutorial); }
void VelkosGame::ToggleShowTimers() { SettingsUtils::FlipToggle(kShowTimers, ShowTimers); }

void VelkosGame::SetTutorialWasShownAndSave(bool value) {
  TutorialWasShown = value;
  SettingsUtils::SetToggle(kTutorialWasShown, value);
}

void VelkosGame::ToggleShowBg() {
  SettingsUtils::FlipToggle(kShowBg, ShowBg);
  // The flag has already been flipped, so it holds the new state. A scene need not have a
  // background component.
  if (VelkosBgSystem::Instance) VelkosBgSystem::Instance->Owner().SetActive(ShowBg);
}

void VelkosBgSystem::OnFirstFrame() {
  // ShowBg is loaded in VelkosGame::OnCreate, so the stored option is applied on the first frame
  // instead of at creation.
  if (!VelkosGame::Instance->ShowBg) Owner().SetActive(false);
}

}  // namespace Brevmoor::Velkos

/*
 * Runs the part of a game that the modes share, from set-up through play to the end screen.
 * Setup() prepares the game, has the block built and waits for it, after which play starts at once
 * or from the controls menu. OnFrame() then goes by GameState, this mode's copy of the game's
 * state, so both have to change together. In play, input selects cubes or turns the camera, and a
 * pair test removes matches and gives points. At the end, records are compared and saved before
 * the message is chosen, and what differs between modes comes from the descriptor or from
 * overrides.
 */
#include "gameplay/velkos_game_mode_base.h"

#include "achievements/velkos_achievements_system.h"
#include "engine/core/input.h"
#include "engine/services/audio.h"
#include "engine/world/box_collider.h"
#include "framework/off_axis_projection_camera.h"
#include "gameplay/modes/mode_descriptor.h"
#include "gameplay/velkos_audio_manager.h"
#include "gameplay/velkos_cube.h"
#include "records/velkos_meta_game_system.h"
#include "records/velkos_stats_system.h"
#include "screens/velkos_controls_menu.h"
#include "screens/velkos_eog_screen.h"
#include "screens/velkos_game_data_view.h"
#include "screens/velkos_hud.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

using namespace Common;
using namespace Engine;

namespace {

constexpr float kSelectionRayLength = 100;
constexpr float kDegreesPerPixel = 0.5f;

// Calls one of a descriptor's operations, if the mode has it.
template <class System>
void Call(void (System::*operation)()) {
  // The class in the pointer's type decides whose Instance is called, so one helper serves several
  // systems.
  if (operation) ((*System::Instance).*operation)();
}

}  // namespace

// Setting up.

void VelkosGameModeBase::Activate() {
  mode.ReportStart();
  StartSetup();
  VelkosMetaGameSystem::Instance->AddCurrentGameToLast100Games();
}

void VelkosGameModeBase::StartSetup() {
  // A set-up still under way must not go on to call OnSetupDone() in the new game.
  Stop(setUp_);
  setUp_ = Start(Setup());
}

void VelkosGameModeBase::StartNew() {
  // The mode's object stays active between games, so OnEnable() does not bring this about, and
  // Activate() is called directly once the old block is gone.
  Game().ClearGame();
  Activate();
}

Routine VelkosGameModeBase::Setup() {
  PrepareSetup();
  FullCubesSetupCommon();
  Call(mode.StartAchievement);
  while (!Game().CubesSetupFinished) co_await PhysicsStep{};
  OnSetupDone();
}

void VelkosGameModeBase::PrepareSetup() {
  VelkosGame& game = Game();
  game.Reset();
  if (!game.ShowBg && game.BgBox) game.BgBox->SetActive(false);
}

void VelkosGameModeBase::AllSetupCommon() {
  Show_HUD();
  VelkosAudioManager::PlayBgMusicRandom();
  Game().SetModeToSetup();
  GameState = VelkosGame::GameState::Setup;
  Set_HUD_Record_Displays();
}

void VelkosGameModeBase::FullCubesSetupCommon() {
  AllSetupCommon();
  // Cleared before the building starts. The other way round, this could wipe out a finish already
  // reported, and Setup() would wait for ever.
  Game().CubesSetupFinished = false;
  Game().SetUpCubes(true);
}

void VelkosGameModeBase::ShowControlsOrStartPlay() {
  // Until the controls menu leads to SetModeToPlay(), GameState stays at Setup, in which OnFrame()
  // does nothing.
  if (Game().TutorialWasShown && !Game().ShowTutorial) {
    SetModeToPlay();
  } else {
    VelkosControlsMenu::Instance->Show_Mobile_Controls_With_OKLetsPlay_Button();
  }
}

void VelkosGameModeBase::SetModeToPlay() {
  Game().SetModeToPlay();
  GameState = VelkosGame::GameState::Play;
}

void VelkosGameModeBase::RestartClassicTypeGame() {
  VelkosGame& game = Game();
  for (VelkosCube* cube : game.SpawnedObjects) {
    if (cube) cube->Deselect();
  }
  RestoreBlock();
  game.ResetSelectedCubeNums();
  game.ResetCurrentScoreAndMultiplierAndPlaytime();
  game.CloseComboWindow();
  // A restart cuts the game short without passing through EOGEnteredCommon(), which makes this
  // same call for a finished game.
  game.SaveTotalMadeMatchesAndCheckMatchAchievements();
  VelkosAudioManager::Instance->PlayRandomObjectSound();
}

void VelkosGameModeBase::RestoreBlock() {
  for (VelkosCube* cube : Game().SpawnedObjects) {
    if (cube && !cube->IsEnabled()) cube->TurnBackOn(false);
  }
  // The count is set, not counted, so the block must have been a full one.
  Game().Player1NumCubesLeft = VelkosGame::NUM_SPAWNED_CUBES;
}

// The head-up display.

void VelkosGameModeBase::Show_HUD() { VelkosHUD::Instance->Show_SpClassic_HUD(); }
void VelkosGameModeBase::Show_HUD_Displays() { VelkosHUD::Instance->Show_SpClassic_Displays(); }
void VelkosGameModeBase::Hide_HUD_Buttons() { VelkosHUD::Instance->Hide_All_Buttons(); }

void VelkosGameModeBase::Show_HUD_All() {
  Show_HUD();
  Show_HUD_Displays();
}

void VelkosGameModeBase::ShowHUD_ButtonsOnly() {
  Show_HUD();
  VelkosHUD::Instance->Hide_All_Displays();
}

void VelkosGameModeBase::Set_HUD_Record_Displays() {
  // SaveTime decides for both texts: a mode without it shows no record score here either.
  if (!mode.SaveTime) return;
  VelkosHUD::Instance->SetSingleplayerRecordPlayTimeValTexts(RecordTimeText());
  VelkosHUD::Instance->SetSingleplayerRecordScoreValTexts(RecordScoreText());
}

float VelkosGameModeBase::RecordTime() const { return mode.Record().Time; }

std::string VelkosGameModeBase::RecordTimeText() const {
  // A record of 0 counts as none, as it does in CompareAndSaveRecords().
  return RecordTime() > 0 ? VelkosGame::ReturnFormattedTimePlayed(RecordTime())
                          : VelkosGame::DEFAULT_RECORD_TIME_STRING;
}

std::string VelkosGameModeBase::RecordScoreText() const { return std::to_string(mode.Record().Score); }

// Playing.

void VelkosGameModeBase::OnFrame() {
  if (GameState == VelkosGame::GameState::Play) {
    Play();
  } else if (GameState == VelkosGame::GameState::GameOver) {
    Over();
  }
}

// The game's state decides, not the mode's: a timed game is in play in the frame of its refill too.
void VelkosGameModeBase::OnFocus(bool focused) {
  if (!focused && Game().IsPlaying()) VelkosHUD::Instance->Do_PauseButton_Press();
}

void VelkosGameModeBase::RunSinglePlayerClock() {
  Game().Playtime += Time::Delta();
  VelkosHUD::Instance->SetSingleplayerCurrentPlayTimeValTexts(Game().ReturnFormattedCurrentPlayedTime());
}

void VelkosGameModeBase::PlayWithCombos() {
  RunSinglePlayerClock();
  HandleSinglePlayerInput();
  // The multiplier is brought up to date before the pair test, so a match made in this frame meets
  // the combo as it stands now.
  Game().ProcessMultiplier_SinglePlayer();
  ProcessSinglePlayerTwoCubesSelected();
}

// A press is a tap or a drag, so it selects only when it ends. Its travel is also cleared as it begins,
// since the press before may have ended unseen, during a pause.
void VelkosGameModeBase::HandleSinglePlayerInput() {
  if (!Game().IsPlaying()) return;
  // Any touch shuts out mouse and keys for the frame, and only the first touch is followed.
  if (Input::Touches().empty()) return HandleSinglePlayerMouseAndKeys();

  const Touch& touch = Input::Touches().front();
  if (touch.Phase == TouchPhase::Began) Game().ResetInputDistanceP1();
  if (touch.Phase == TouchPhase::Ended) EndPress(touch.Position, touch.TapCount);
  if (touch.Phase == TouchPhase::Moved) ContinuePress(touch.Movement);
}

void VelkosGameModeBase::HandleSinglePlayerMouseAndKeys() {
  if (Input::MousePressed()) Game().ResetInputDistanceP1();
  // A mouse press passes a tap count of 1, so its travel alone tells a click from a drag.
  if (Input::MouseReleased()) EndPress(Input::MousePosition(), 1);
  if (Input::MouseHeld()) ContinuePress(Game().MouseDelta);

  const float sensitivity = VelkosUI::Instance->KeyboardSensitivity_Actual;
  ProcessSinglePlayerRotationInput(Input::Axis("P1CamHoriz") * sensitivity,
                                   Input::Axis("P1CamVert") * sensitivity);
  if (Input::KeyReleased(Key::Space)) VelkosHUD::Instance->ResetCameraButtonPressed(1);
}

void VelkosGameModeBase::ContinuePress(Vec2 movement) {
  Game().AddToInputDistanceP1(movement);
  // Movement within the limit is dropped, not saved up. If the limit were 10 and three moves
  // brought the travel to 6, 9 and 13, only the third would turn the camera, and by its own
  // movement alone.
  if (Game().InputDistanceP1 <= VelkosGame::ROTATION_INPUT_DISTANCE_LIMIT) return;
  const Vec2 turn = movement * VelkosUI::Instance->MouseSensitivity_Actual;
  ProcessSinglePlayerRotationInput(turn.x, turn.y);
}

void VelkosGameModeBase::EndPress(Vec2 position, int tapCount) {
  if (IsTap(Game().InputDistanceP1, tapCount)) ProcessSinglePlayerSelectionInput(position);
  Game().ResetInputDistanceP1();
}

bool VelkosGameModeBase::IsTap(float travel, int tapCount) {
  // The second tap of a double tap has a count of 2 and selects nothing. A travel of exactly the
  // limit is neither a tap nor, in ContinuePress(), a drag.
  return tapCount == 1 && travel < VelkosGame::ROTATION_INPUT_DISTANCE_LIMIT;
}

// With no drag to tell it from, a press selects at once.
void VelkosGameModeBase::HandleSinglePlayerInput_NoCamRot() {
  if (Input::Touches().empty()) {
    if (Input::MousePressed()) ProcessSinglePlayerSelectionInput(Input::MousePosition());
    return;
  }
  const Touch& touch = Input::Touches().front();
  if (touch.Phase == TouchPhase::Began && touch.TapCount == 1)
    ProcessSinglePlayerSelectionInput(touch.Position);
}

void VelkosGameModeBase::ProcessSinglePlayerSelectionInput(Vec2 position) {
  if (VelkosCube* cube = PickCube(*OffAxisProjectionCameraOne::Instance, position))
    cube->Select_SinglePlayer();
}

void VelkosGameModeBase::ProcessSinglePlayerRotationInput(float deltaX, float deltaY) {
  TurnRig(*OffAxisProjectionCameraOne::Instance, {deltaX, deltaY});
}

VelkosCube* VelkosGameModeBase::PickCube(const OffAxisProjectionCameraBase& rig, Vec2 position) {
  const auto hit = Raycast(rig.Camera->ScreenPointToRay(position), kSelectionRayLength);
  // On a miss, CurrentCube still holds an earlier pick, so callers must go by the returned
  // pointer.
  if (!hit) return nullptr;
  VelkosGame& game = Game();
  game.CurrentCubeObject = hit->Collider->Owner();
  game.CurrentCube = game.CurrentCubeObject->Get<VelkosCube>();
  return game.CurrentCube;
}

void VelkosGameModeBase::TurnRig(OffAxisProjectionCameraBase& rig, Vec2 movement) {
  VelkosGame& game = Game();
  // Vertical movement turns about x and horizontal about y: a movement of {10, 4} gives amounts of
  // 2 and 5, applied as -2 and then 5 degrees. They are stored before the test for no movement, so
  // a still frame sets them to 0.
  game.CurrentRotAmtX = movement.y * kDegreesPerPixel;
  game.CurrentRotAmtY = movement.x * kDegreesPerPixel;
  if (movement == Vec2(0)) return;
  rig.Owner().Rotate({-game.CurrentRotAmtX, 0, 0});
  rig.Owner().Rotate({0, game.CurrentRotAmtY, 0});
}

void VelkosGameModeBase::ProcessSinglePlayerTwoCubesSelected() {
  VelkosGame& game = Game();
  const VelkosGame::Selection selection = game.SelectionOf(1);
  if (selection.Count < 2) return;
  // Choosing the same cube twice is no match either, and the argument tells the game which of the
  // two cases it was.
  if (!IsMatch(selection))
    return game.DeselectSelectedCubes_SinglePlayer(selection.First == selection.Second);

  RemoveMatch(selection);
  if (game.ContinueCombo()) {
    VelkosHUD::Instance->SetSingleplayerCurrentMultiplierValTexts(
        std::to_string(game.Player1CurrentMultiplier));
  }
  game.GivePoints_SinglePlayer();
  // This comes last, so a mode's override finds the cubes already off, the count lowered and the
  // points given.
  DoWhenMatched();
}

bool VelkosGameModeBase::IsMatch(VelkosGame::Selection selection) {
  const auto& cubes = Game().SpawnedObjects;
  // A cube has the same type as itself, so the two slots must differ first.
  return selection.First != selection.Second &&
         cubes[selection.First]->CubeTypeNum() == cubes[selection.Second]->CubeTypeNum();
}

void VelkosGameModeBase::RemoveMatch(VelkosGame::Selection selection) {
  VelkosGame& game = Game();
  // Matched cubes are turned off but stay in SpawnedObjects, which is what lets RestoreBlock()
  // bring them back.
  game.SpawnedObjects[selection.First]->TurnOff(true, true);
  game.SpawnedObjects[selection.Second]->TurnOff(true, true);
  game.Player1NumCubesLeft -= 2;
  selection.Count = 0;
  ++game.NumMatches;
  VelkosMetaGameSystem::Instance->Total.Matches += 1;
}

// Ending.

void VelkosGameModeBase::EOGEnteredCommon() {
  VelkosGame& game = Game();
  game.SetModeToGameOver();
  GameState = VelkosGame::GameState::GameOver;
  VelkosHUD::Instance->Hide_All_Buttons();
  VelkosHUD::Instance->Hide_All_Displays();
  VelkosEOGScreen::Instance->Show_Common_UIViews();
  // CompareAndSaveRecords() only ever sets these flags, so they must be cleared before it runs, or
  // the last game's record would be announced again.
  game.NewRecordTimeAllTimeAchieved = game.NewRecordScoreAllTimeAchieved = false;
  game.GameEndNextPopTime = game.GameEndPopTimer + VelkosGame::WON_GAME_FIRST_POP_TIME;
  game.SaveTotalMadeMatchesAndCheckMatchAchievements();
  if (Kind() != Family::CubeAttack) Audio::Get().PlaySound("Win");
}

void VelkosGameModeBase::FinishTimeAndScoreGame(void (VelkosEOGScreen::*ownMessage)()) {
  // The order matters: the first call clears the record flags, the second sets them, and the
  // message is chosen by them. The game is listed only after it has been compared with those
  // before it.
  EOGEnteredCommon();
  CompareAndSaveRecords();
  ShowTimeAndScoreEOGMsg(ownMessage);
  ListAndShowGame();
  AwardAndCountResult();
}

void VelkosGameModeBase::CompareAndSaveRecords() const {
  VelkosGame& game = Game();
  Call(mode.Compare);
  // A copy, so saving the time below cannot change the score that this game is measured against.
  const ModeRecord record = mode.Record();
  const bool betterTime =
      Kind() == Family::CubeAttack ? game.Playtime > record.Time : game.Playtime < record.Time;
  // With no stored time, any time is a record. Against a stored 95 s, a game of 90 s sets one,
  // except in CubeAttack, where the longer time wins. An equal time does not count.
  if (mode.SaveTime && (record.Time <= 0 || betterTime)) {
    Call(mode.SaveTime);
    game.NewRecordTimeAllTimeAchieved = true;
  }
  // A Timed game is measured by its matches, the other kinds by their score.
  if (mode.SaveScore && (Kind() == Family::Timed ? game.NumMatches : game.Score) > record.Score) {
    Call(mode.SaveScore);
    game.NewRecordScoreAllTimeAchieved = true;
  }
}

void VelkosGameModeBase::ListAndShowGame() const {
  Call(mode.List);
  Call(mode.ShowData);
}

void VelkosGameModeBase::CheckAndRecordRecords() const {
  CompareAndSaveRecords();
  ListAndShowGame();
}

void VelkosGameModeBase::AwardAndCountResult() const {
  Call(mode.EndAchievement);
  CountResult();
}

void VelkosGameModeBase::CountResult() const { Call(mode.CountResult); }
void VelkosGameModeBase::CountAbandonedGame() const { Call(mode.CountAbandoned); }

void VelkosGameModeBase::ShowClassicTypeModeEOGMsg() {
  ShowTimeAndScoreEOGMsg(&VelkosEOGScreen::ShowClassicTypeModeWonMsgAndButtons);
}

void VelkosGameModeBase::ShowTimeAndScoreEOGMsg(void (VelkosEOGScreen::*ownMessage)()) {
  if (Game().NewRecordTimeAllTimeAchieved || Game().NewRecordScoreAllTimeAchieved) {
    VelkosEOGScreen::Instance->ShowRecordAchievedDisplay();
  } else if (!ShowBetterThanTimeScoreEOGMsg()) {
    Call(ownMessage);
  }
}

// A streak comes before beating the last game, and that before beating several. A tie goes to the score.
bool VelkosGameModeBase::ShowBetterThanTimeScoreEOGMsg() {
  const Shared_BetterThanInfo& time = Game().BetterThanInfoTime;
  const Shared_BetterThanInfo& score = Game().BetterThanInfoScore;
  VelkosEOGScreen& screen = *VelkosEOGScreen::Instance;
  // A streak of 1 does not count. With both streaks at 1, and BetterThanLastNumGames at 1 for time
  // and 5 for score, the last-game time message is shown, although the score beat more games.
  if (time.BetterStreak > 1 || score.BetterStreak > 1) {
    time.BetterStreak > score.BetterStreak ? screen.ShowBetterThanStreakTimeMsgAndButtons()
                                           : screen.ShowBetterThanStreakScoreMsgAndButtons();
  } else if (time.BetterThanLastNumGames == 1) {
    // If both values are 1, the time is named, since it is tested first.
    screen.ShowBetterThanLastTimeMsgAndButtons();
  } else if (score.BetterThanLastNumGames == 1) {
    screen.ShowBetterThanLastScoreMsgAndButtons();
  } else if (time.BetterThanLastNumGames > 1 || score.BetterThanLastNumGames > 1) {
    time.BetterThanLastNumGames > score.BetterThanLastNumGames
        ? screen.ShowBetterThanLastNGamesTimeMsgAndButtons()
        : screen.ShowBetterThanLastNGamesScoreMsgAndButtons();
  } else if (time.NumBetterGames > 1 || score.NumBetterGames > 1) {
    time.NumBetterGames > score.NumBetterGames ? screen.ShowNOfNGamesTimeMsgAndButtons()
                                               : screen.ShowNOfNGamesScoreMsgAndButtons();
  } else {
    return false;
  }
  return true;
}

// Runs every frame while GameState is GameOver, so the pops go on behind the end screen.
void VelkosGameModeBase::Over() { Game().DoGameEndPops(); }

}  // namespace Brevmoor::Velkos

/*
 * Runs games for two players who share one block on a split screen. The side of the screen decides
 * whose input it is, and from there each player has a separate camera rig, drag distance and
 * selection. In a frame, Play takes input, settles the pairs of player 1 and then player 2, and
 * ends the game when no cubes are left. Co-op feeds one multiplier and checks records through a
 * common finish, while versus keeps two scores and compares them.
 */
#include "gameplay/modes/two_player_modes.h"

#include "engine/core/input.h"
#include "framework/off_axis_projection_camera.h"
#include "gameplay/velkos_cube.h"
#include "screens/velkos_eog_screen.h"
#include "screens/velkos_hud.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

using namespace Common;
using namespace Engine;

namespace {

// The order in which pairs are settled. When both complete the same pair in one frame, player 1
// gets it.
constexpr std::array kPlayers{1, 2};

// The left half is player 1's. A position exactly on the middle line belongs to player 2.
int PlayerAt(Vec2 position) { return position.x < VelkosUI::ScreenHalfX ? 1 : 2; }

// Here and in the helpers below, a number other than 2 means player 1.
OffAxisProjectionCameraBase& RigOf(int playerNum) {
  if (playerNum == 2) return *OffAxisProjectionCameraTwo::Instance;
  return *OffAxisProjectionCameraOne::Instance;
}

float TravelOf(int playerNum) {
  return playerNum == 2 ? VelkosGame::Instance->InputDistanceP2 : VelkosGame::Instance->InputDistanceP1;
}

void ResetTravel(int playerNum) {
  VelkosGame& game = *VelkosGame::Instance;
  playerNum == 2 ? game.ResetInputDistanceP2() : game.ResetInputDistanceP1();
}

void AddTravel(int playerNum, Vec2 movement) {
  VelkosGame& game = *VelkosGame::Instance;
  playerNum == 2 ? game.AddToInputDistanceP2(movement) : game.AddToInputDistanceP1(movement);
}

// Takes the cubes that a player has just matched out of the other player's hands.
void TakeFromOtherPlayer(int playerNum) {
  const VelkosGame::Selection match = VelkosGame::Instance->SelectionOf(playerNum);
  const VelkosGame::Selection other = VelkosGame::Instance->SelectionOf(VelkosGame::OtherPlayer(playerNum));
  // Copied along with the count before Clear, which empties the selection that they are read from.
  const std::array held{other.First, other.Second};
  const int numHeld = other.Count;
  other.Clear();
  for (int i = 0; i < numHeld; ++i) {
    // Cubes outside the match are put back. If player 1 matched slots 4 and 9 while player 2 held
    // 9 and 12, player 2 is left with 12 and a count of 1.
    if (held[i] != match.First && held[i] != match.Second) other.Add(held[i]);
  }
}

}  // namespace

void VelkosMpModeBase::PrepareSetup() {
  // Set before the base setup, so that its steps already run as a multiplayer game.
  Game().GameIsMultiplayer = true;
  VelkosGameModeBase::PrepareSetup();
  Camera& camera = *RigOf(1).Camera;
  camera.FieldOfView = VelkosGame::CAMERA_MULTI_PLAYER_FOV;
  // The left half at full height, which agrees with PlayerAt.
  camera.Viewport = {0, 0, 0.5f, 1};
  camera.Owner().LocalPosition = kCameraPosition;
  RigOf(2).Owner().SetActive(true);
}

void VelkosMpModeBase::OnSetupDone() {
  ShowControlsOrStartPlay();
  // The screen has turned to landscape since it was last measured.
  VelkosUI::Reset();
}

void VelkosMpModeBase::HandleInput(Tap tap) {
  if (!Game().IsPlaying()) return;
  const std::span<const Touch> touches = Input::Touches();
  // With no touches the mouse stands in for them, so one pointer can play both sides, one at a
  // time.
  if (touches.empty()) {
    HandleMouse(tap);
  } else if (touches.size() == 1) {
    // A single touch may be in either half. Two touches count only when they lie in different
    // halves, one for each player; with more than two, the first two decide.
    HandleTouch(touches[0], tap);
  } else if (PlayerAt(touches[0].Position) != PlayerAt(touches[1].Position)) {
    HandleTouch(touches[0], tap);
    HandleTouch(touches[1], tap);
  }
}

// A drag that ends in the other half leaves its travel behind, so each press starts its own from 0.
void VelkosMpModeBase::HandleMouse(Tap tap) {
  const int player = PlayerAt(Input::MousePosition());
  // Comes before the release test, so a press and release within one frame is measured from 0.
  if (Input::MousePressed()) ResetTravel(player);
  if (Input::MouseReleased()) {
    // The mouse gives no tap count here, so 1 is passed. The distance must be read before the
    // reset below.
    if (IsTap(TravelOf(player), 1)) tap(Input::MousePosition(), player);
    ResetTravel(player);
  }
  if (Input::MouseHeld()) {
    // Tested before this frame's movement is added, so turning starts in the frame after the limit
    // is passed. Smaller movements don't turn the block.
    if (TravelOf(player) > VelkosGame::ROTATION_INPUT_DISTANCE_LIMIT)
      ProcessMultiPlayerRotationInput(Game().MouseDelta, player);
    AddTravel(player, Game().MouseDelta);
  }
}

void VelkosMpModeBase::HandleTouch(const Touch& touch, Tap tap) {
  const int player = PlayerAt(touch.Position);
  if (touch.Phase == TouchPhase::Began) {
    ResetTravel(player);
  } else if (touch.Phase == TouchPhase::Moved) {
    // The distance adds up the raw movement, while the turn below uses it scaled by the
    // sensitivity. Changing the sensitivity therefore doesn't change what counts as a tap.
    AddTravel(player, touch.Movement);
    ProcessMultiPlayerRotationInput(touch.Movement * VelkosUI::Instance->MouseSensitivity_Actual, player);
  } else if (touch.Phase == TouchPhase::Ended) {
    if (IsTap(TravelOf(player), touch.TapCount)) tap(touch.Position, player);
    ResetTravel(player);
  }
}

void VelkosMpModeBase::ProcessCoOpSelectionInput(Vec2 position, int playerNum) {
  // The ray goes through the player's own camera, as the two see the block from different angles.
  // A tap that hits no cube does nothing.
  if (VelkosCube* cube = PickCube(RigOf(playerNum), position)) cube->Select_CoOp(playerNum);
}

void VelkosMpModeBase::ProcessVersusSelectionInput(Vec2 position, int playerNum) {
  if (VelkosCube* cube = PickCube(RigOf(playerNum), position)) cube->Select_Versus(playerNum);
}

void VelkosMpModeBase::ProcessMultiPlayerRotationInput(Vec2 movement, int playerNum) {
  // Turns one player's rig and leaves the other's view as it is.
  TurnRig(RigOf(playerNum), movement);
}

void VelkosMpModeBase::ProcessCoOpTwoCubesSelected() {
  VelkosGame& game = Game();
  for (const int player : kPlayers) {
    const VelkosGame::Selection selection = game.SelectionOf(player);
    if (selection.Count < 2) continue;
    if (!IsMatch(selection)) {
      // The flag tells whether both picks were the same cube.
      game.DeselectSelectedCubes_CoOp(selection.First == selection.Second, player);
      continue;
    }
    RemoveMatch(selection);
    // Both may hold the last pair, and it counts only once.
    TakeFromOtherPlayer(player);
    // The combo is continued before the points are given. The text changes only if the call
    // reports success.
    if (game.ContinueCombo()) {
      VelkosHUD::Instance->SetCoOpCurrentMultiplierValTexts(std::to_string(game.Player1CurrentMultiplier));
    }
    game.GivePoints_CoOp();
    DoWhenMatched();
  }
}

void VelkosMpModeBase::ProcessVersusTwoCubesSelected() {
  VelkosGame& game = Game();
  for (const int player : kPlayers) {
    const VelkosGame::Selection selection = game.SelectionOf(player);
    if (selection.Count < 2) continue;
    if (!IsMatch(selection)) {
      game.DeselectSelectedCubes_Versus(selection.First == selection.Second, player);
      continue;
    }
    RemoveMatch(selection);
    // Has to come before this selection is cleared, as it reads the matched slots from it. If
    // player 2 held one of them, the count drops below 2 and the loop passes over that player.
    TakeFromOtherPlayer(player);
    selection.Clear();
    player == 1 ? game.GivePoints_Versus_Player1() : game.GivePoints_Versus_Player2();
    DoWhenMatched();
  }
}

// Co-op.

void VelkosCoOpClassicMode::Show_HUD() { VelkosHUD::Instance->Show_CoOp_HUD(); }
void VelkosCoOpClassicMode::Show_HUD_Displays() { VelkosHUD::Instance->Show_CoOp_HUD_Displays(); }

void VelkosCoOpClassicMode::Set_HUD_Record_Displays() {
  VelkosHUD::Instance->SetCoOpRecordPlayTimeValTexts(RecordTimeText());
  VelkosHUD::Instance->SetCoOpRecordScoreValTexts(RecordScoreText());
}

void VelkosCoOpClassicMode::Play() {
  VelkosGame& game = Game();
  game.Playtime += Time::Delta();
  VelkosHUD::Instance->SetCoOpCurrentPlayTimeValTexts(game.ReturnFormattedCurrentPlayedTime());
  HandleCoOpInput();
  // Runs before this frame's pairs, so a combo window opened by a match is first looked at in the
  // next frame.
  game.ProcessMultiplier_CoOp();
  ProcessCoOpTwoCubesSelected();
  // Both players take cubes from one block, so player 1's count stands for both.
  if (game.Player1NumCubesLeft <= 0)
    FinishTimeAndScoreGame(&VelkosEOGScreen::ShowClassicTypeModeWonMsgAndButtons);
}

void VelkosCoOpClassicMode::DoWhenMatched() { Game().OpenComboWindow(PUZZLE_MODE_COMBO_TIME); }

// Versus.

void VelkosVsClassicMode::Show_HUD() { VelkosHUD::Instance->Show_Vs_HUD(); }
void VelkosVsClassicMode::Show_HUD_Displays() { VelkosHUD::Instance->Show_Vs_HUD_Displays(); }

void VelkosVsClassicMode::PrepareSetup() {
  // The scores are cleared after the common setup, and again in Restart, which doesn't pass
  // through here.
  VelkosMpModeBase::PrepareSetup();
  ResetScores();
}

void VelkosVsClassicMode::Restart() {
  RestartClassicTypeGame();
  ResetScores();
}

void VelkosVsClassicMode::ResetScores() {
  Game().Player1Score = Game().Player2Score = 0;
  VelkosHUD::Instance->SetVersusPlayer1ScoreValTexts("0");
  VelkosHUD::Instance->SetVersusPlayer2ScoreValTexts("0");
}

void VelkosVsClassicMode::Play() {
  VelkosGame& game = Game();
  game.Playtime += Time::Delta();
  HandleVersusInput();
  ProcessVersusTwoCubesSelected();
  // The rest runs once the shared block is empty.
  if (game.Player1NumCubesLeft > 0) return;

  EOGEnteredCommon();
  VelkosEOGScreen& screen = *VelkosEOGScreen::Instance;
  screen.SendLandscapeButtonsToCenter();
  // Equal scores, 0 to 0 included, end in a tie.
  if (game.Player1Score > game.Player2Score) {
    screen.ShowPlayer1Won();
  } else if (game.Player2Score > game.Player1Score) {
    screen.ShowPlayer2Won();
  } else {
    screen.ShowPlayersTied();
  }
  AwardAndCountResult();
}

}  // namespace Brevmoor::Velkos

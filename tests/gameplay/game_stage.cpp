/*
 * Implements the helpers that bring the game to a known state and play it without a menu. Open()
 * builds both scenes, Activate() switches a mode on and opens the game first if there is none, and
 * Play() also waits until the block is ready. Cubes are then found by slot or type and selected
 * directly, without going through pointer input. Apart from WaitForPlay(), Play() and Match(), the
 * helpers for a running game let no time pass.
 */
#include "game_stage.h"

#include <stdexcept>

#include "framework/current_content.h"
#include "framework/off_axis_projection_camera.h"
#include "framework/orientation_system.h"
#include "gameplay/velkos_stop_button.h"
#include "scenes/game/base_scene.h"
#include "scenes/game/content_scene.h"
#include "screens/velkos_main_menu.h"
#include "shell/app_ui.h"

namespace Testing {

using namespace Brevmoor::Common;
using namespace Brevmoor::Velkos;
using namespace Engine;

void GameStage::Open(const std::string& content, bool landscape) {
  Make<AppUI>();
  auto& orientation = Make<OrientationSystem>([](OrientationSystem& made) { made.notInLockdown = true; });
  orientation.Initialize();
  // The orientation is chosen before the scenes are loaded and applied again once they have
  // settled.
  orientation.SelectedSwitchMode = landscape ? SwitchMode::LandscapeOnly : SwitchMode::PortraitOnly;
  CurrentContent::SetTypeAndName({"Velkos", true}, content);
  Load(BuildBaseScene);
  // value() throws when the content has no asset, so a misspelt name ends the test right here.
  Load(ReadContentScene(content, system.ReadAsset("contents/" + content + ".json").value()));
  Wait(1.5f);
  orientation.SetMode(orientation.SelectedSwitchMode);
  VelkosMainMenu::Instance->Hide_All_UIViews();
  Game().TutorialWasShown = true;
  Wait(0.5f);
}

void GameStage::Activate(Mode mode) {
  const bool twoPlayers = mode == &GameModesList::CoOpClassicMode || mode == &GameModesList::VsClassicMode;
  // An open game is reused with the content and orientation it already has. A test that wants
  // others must call Open() first.
  if (!VelkosGame::Instance) Open("Tarnwick", twoPlayers);
  (Game().GameModes.*mode)->SetActive(true);
}

void GameStage::Play(Mode mode) {
  Activate(mode);
  WaitForPlay();
  // Play begins while the outer cubes are still growing. After this pause they stand at full size,
  // and the sounds of the set-up are dropped.
  Wait(0.7f);
  sounds.clear();
}

void GameStage::WaitForPlay() {
  for (int frame = 0; !Game().IsPlaying(); ++frame) {
    // Turns a game that never starts into a failed test instead of an endless loop.
    if (frame > 300) throw std::runtime_error("Play does not start.");
    Frame();
  }
}

Object& GameStage::Rig(int player) {
  return player == 1 ? OffAxisProjectionCameraOne::Instance->Owner()
                     : OffAxisProjectionCameraTwo::Instance->Owner();
}

std::vector<int> GameStage::Standing(int type) {
  std::vector<int> slots;
  for (const VelkosCube* cube : Game().SpawnedObjects) {
    // Skips slots that are empty as well as cubes that are switched off by a match. A negative
    // type accepts every cube.
    if (cube && cube->IsEnabled() && (type < 0 || cube->CubeTypeNum() == type))
      slots.push_back(cube->CubeNum());
  }
  return slots;
}

std::pair<int, int> GameStage::AnyPair() {
  // Takes the type of the first standing cube and its first two cubes, so an unchanged block gives
  // the same pair again. at() throws if no pair is left.
  const std::vector<int> twins = Standing(Cube(Standing().at(0)).CubeTypeNum());
  return {twins.at(0), twins.at(1)};
}

Vec2 GameStage::PointOf(int slot, int player) {
  // Aims at the middle of the near face, half a unit in front of the cube's centre.
  return Rig(player).GetInChildren<Camera>()->WorldToScreenPoint(Cube(slot).Owner().Position() -
                                                                 Vec3(0, 0, 0.5f));
}

void GameStage::Select(int slot, int player) {
  // The mode object that is active decides which selection rule applies; whatever is not a
  // two-player mode uses the single-player one.
  if (Game().GameModes.CoOpClassicMode->IsActiveSelf()) return Cube(slot).Select_CoOp(player);
  if (Game().GameModes.VsClassicMode->IsActiveSelf()) return Cube(slot).Select_Versus(player);
  Cube(slot).Select_SinglePlayer();
}

void GameStage::Match(int pairs, int player) {
  for (int i = 0; i < pairs; ++i) {
    const auto [first, second] = AnyPair();
    Select(first, player);
    Select(second, player);
    // The pair is still standing until the next frame tests it. Without this step AnyPair() would
    // return the same two cubes again.
    Frame();
  }
}

void GameStage::StopGame() { VelkosStopButton::Instance->Do_StopTypeButton_Press_Common(); }

}  // namespace Testing

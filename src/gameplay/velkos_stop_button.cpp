/*
 * Ends the current game and puts the shared state back for the next one: the block, the cameras,
 * the modes, the display and the music. The abandoned game is counted first, while its mode is
 * still active.
 */
#include "gameplay/velkos_stop_button.h"

#include "framework/off_axis_projection_camera.h"
#include "gameplay/velkos_audio_manager.h"
#include "gameplay/velkos_game_mode_base.h"
#include "screens/velkos_hud.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

using namespace Common;
using namespace Engine;

void VelkosStopButton::OnCreate() {
  Instance = this;
  // Read before any split screen can move the camera, as this is the position that
  // RestoreSinglePlayerCameras() goes back to.
  cameraOneHome_ = OffAxisProjectionCameraOne::Instance->Camera->Owner().LocalPosition;
}

void VelkosStopButton::Do_StopTypeButton_Press_Common() {
  VelkosGame& game = *VelkosGame::Instance;
  if (const VelkosGameModeBase* mode = game.GameModes.ActiveMode()) mode->CountAbandonedGame();

  game.SetModeToGameOver();
  game.ObjectsRoot->LocalScale = Vec3(1);
  game.ObjectsRoot->LocalRotation = kNoRotation;
  game.ClearGame();
  game.GameIsMultiplayer = false;
  RestoreSinglePlayerCameras();
  // Switching a mode off lets its next activation run OnEnable(), and so set up a new game.
  for (Object* mode : game.GameModes.All()) {
    if (mode) mode->SetActive(false);
  }

  VelkosHUD::Instance->ShowPortraitResetCam();
  VelkosHUD::Instance->Hide();
  VelkosAudioManager::StartBgMusic();
  VelkosUI::Instance->RequestRating();
}

void VelkosStopButton::RestoreSinglePlayerCameras() const {
  Camera& camera = *OffAxisProjectionCameraOne::Instance->Camera;
  camera.FieldOfView = VelkosGame::CAMERA_SINGLE_PLAYER_FOV;
  camera.Viewport = {0, 0, 1, 1};
  camera.Owner().LocalPosition = cameraOneHome_;
  OffAxisProjectionCameraTwo::Instance->Owner().SetActive(false);
}

}  // namespace Brevmoor::Velkos

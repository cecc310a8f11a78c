#include "gameplay/modes/auto_rotate_modes.h"

#include <glm/gtc/quaternion.hpp>

#include "achievements/velkos_achievements_system.h"
#include "framework/off_axis_projection_camera.h"

namespace Brevmoor::Velkos {

using namespace Engine;

void VelkosARModeBase::Activate() {
  RotationSpeed = ROTATION_SPEED_BASE;
  VelkosGameModeBase::Activate();
}

void VelkosARModeBase::OnSetupDone() {
  ShowControlsOrStartPlay();
  VelkosAchievementsSystem::Instance->LetItSpinAchieved();
}

void VelkosARModeBase::Play() {
  PlayWithCombos();
  RotateCubes();
  if (Game().Player1NumCubesLeft > 0) return;

  EOGEnteredCommon();
  CheckAndRecordRecords();
  ShowClassicTypeModeEOGMsg();
  SubmitScoresToCloud();
}

void VelkosARModeBase::DoWhenMatched() {
  Game().OpenComboWindow(AUTO_ROTATE_MODE_COMBO_TIME);
  RotationSpeed += ROTATION_SPEED_CHANGE_PER_MATCH;
}

// Small Euler angles can be turned like a vector, which keeps the direction on the screen the same
// wherever the camera stands.
void VelkosARModeBase::RotateCubes() const {
  const Vec3 rotationVector = turn_ * RotationSpeed * Time::Delta();
  const Quat rig = Common::OffAxisProjectionCameraOne::Instance->Owner().Rotation();
  Game().ObjectsRoot->RotateInWorld(rig * rotationVector);
}

}  // namespace Brevmoor::Velkos

#pragma once

#include "gameplay/velkos_game_mode_base.h"

namespace Brevmoor::Velkos {

// Clear a block that turns by itself, faster with every match.
class VelkosARModeBase : public VelkosGameModeBase {
 public:
  // Degrees a second.
  static constexpr float ROTATION_SPEED_BASE = 6;
  static constexpr float ROTATION_SPEED_CHANGE_PER_MATCH = 0.11111111f;
  static constexpr float AUTO_ROTATE_MODE_COMBO_TIME = 2.5f;  // Seconds.

  float RotationSpeed = ROTATION_SPEED_BASE;  // A restart keeps it.

 protected:
  // `turn` is about the camera's axes: positive x moves the near face up, positive y moves it left.
  VelkosARModeBase(const ModeDescriptor& descriptor, Engine::Vec3 turn)
      : VelkosGameModeBase(descriptor), turn_(turn) {}

 private:
  void Activate() override;
  void OnSetupDone() override;
  void Play() override;
  void DoWhenMatched() override;
  void HandleSinglePlayerInput() override { HandleSinglePlayerInput_NoCamRot(); }
  void RotateCubes() const;
  void SubmitScoresToCloud() const { AwardAndCountResult(); }

  Engine::Vec3 turn_;
};

struct VelkosSpARUpMode final : ConcreteMode<VelkosSpARUpMode, VelkosARModeBase> {
  VelkosSpARUpMode();
};
struct VelkosSpARDownMode final : ConcreteMode<VelkosSpARDownMode, VelkosARModeBase> {
  VelkosSpARDownMode();
};
struct VelkosSpARLeftMode final : ConcreteMode<VelkosSpARLeftMode, VelkosARModeBase> {
  VelkosSpARLeftMode();
};
struct VelkosSpARRightMode final : ConcreteMode<VelkosSpARRightMode, VelkosARModeBase> {
  VelkosSpARRightMode();
};
struct VelkosSpARUpLeftMode final : ConcreteMode<VelkosSpARUpLeftMode, VelkosARModeBase> {
  VelkosSpARUpLeftMode();
};
struct VelkosSpARUpRightMode final : ConcreteMode<VelkosSpARUpRightMode, VelkosARModeBase> {
  VelkosSpARUpRightMode();
};
struct VelkosSpARDownLeftMode final : ConcreteMode<VelkosSpARDownLeftMode, VelkosARModeBase> {
  VelkosSpARDownLeftMode();
};
struct VelkosSpARDownRightMode final : ConcreteMode<VelkosSpARDownRightMode, VelkosARModeBase> {
  VelkosSpARDownRightMode();
};

}  // namespace Brevmoor::Velkos

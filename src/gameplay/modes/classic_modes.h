#pragma once

#include "gameplay/velkos_game_mode_base.h"

namespace Brevmoor::Velkos {

// Clear the whole block, with a free camera.
class VelkosSpClassicMode final : public ConcreteMode<VelkosSpClassicMode, VelkosGameModeBase> {
 public:
  static constexpr float CLASSIC_MODE_COMBO_TIME = 2.5f;  // Seconds.

  VelkosSpClassicMode();

 private:
  void Play() override;
  void DoWhenMatched() override;
};

// Clear the whole block from where the opening spin left the camera.
class VelkosSpStationaryMode final : public ConcreteMode<VelkosSpStationaryMode, VelkosGameModeBase> {
 public:
  static constexpr float STATIONARY_CAMERA_MODE_COMBO_TIME = 2.5f;  // Seconds.

  VelkosSpStationaryMode();

 private:
  void PrepareSetup() override;
  void Show_HUD() override;
  void Play() override;
  void HandleSinglePlayerInput() override { HandleSinglePlayerInput_NoCamRot(); }
  void DoWhenMatched() override;
};

// Pairs arrive in ever larger waves; last as long as you can before they fill the block.
class VelkosSpCubeAttackMode final : public ConcreteMode<VelkosSpCubeAttackMode, VelkosGameModeBase> {
 public:
  static constexpr float CUBE_ATTACK_MODE_COMBO_TIME = 1;  // Seconds.

  VelkosSpCubeAttackMode();

  Family Kind() const override { return Family::CubeAttack; }
  void Restart() override { StartNew(); }

 private:
  Engine::Routine Setup() override;
  void Play() override;
  void DoWhenMatched() override;
  // Being overrun is nothing to celebrate: no fireworks.
  void Over() override {}
  void RunWaves();

  float cubeAttackModeCubeSpawnTimer = 0;        // Seconds since the last wave.
  float cubeAttackModeCurrentCubeSpawnTime = 0;  // Seconds between waves.
};

}  // namespace Brevmoor::Velkos

#pragma once

#include "gameplay/velkos_game_mode_base.h"

namespace Engine {
struct Touch;
}

namespace Brevmoor::Velkos {

// Two players on one block, each with half of the screen and a camera of their own.
class VelkosMpModeBase : public VelkosGameModeBase {
 public:
  static constexpr Engine::Vec3 kCameraPosition{0, 0, -12.5f};  // Of each camera in its rig.

 protected:
  using VelkosGameModeBase::VelkosGameModeBase;

  void PrepareSetup() override;
  void HandleCoOpInput() { HandleInput(&VelkosMpModeBase::ProcessCoOpSelectionInput); }
  void HandleVersusInput() { HandleInput(&VelkosMpModeBase::ProcessVersusSelectionInput); }
  void ProcessCoOpTwoCubesSelected();
  void ProcessVersusTwoCubesSelected();

 private:
  using Tap = void (*)(Engine::Vec2 position, int playerNum);

  void OnSetupDone() override;

  static void HandleInput(Tap tap);
  static void HandleMouse(Tap tap);
  static void HandleTouch(const Engine::Touch& touch, Tap tap);
  static void ProcessCoOpSelectionInput(Engine::Vec2 position, int playerNum);
  static void ProcessVersusSelectionInput(Engine::Vec2 position, int playerNum);
  static void ProcessMultiPlayerRotationInput(Engine::Vec2 movement, int playerNum);
};

// Clear the block together, with one score and one combo.
class VelkosCoOpClassicMode final : public ConcreteMode<VelkosCoOpClassicMode, VelkosMpModeBase> {
 public:
  static constexpr float PUZZLE_MODE_COMBO_TIME = 2.5f;  // Seconds.

  VelkosCoOpClassicMode();

  void Show_HUD_Displays() override;

 private:
  void Show_HUD() override;
  void Set_HUD_Record_Displays() override;
  void Play() override;
  void DoWhenMatched() override;
};

// A point for each match; whoever has more when the block is gone wins.
class VelkosVsClassicMode final : public ConcreteMode<VelkosVsClassicMode, VelkosMpModeBase> {
 public:
  VelkosVsClassicMode();

  Family Kind() const override { return Family::Versus; }
  void Restart() override;
  void Show_HUD_Displays() override;

 private:
  void PrepareSetup() override;
  void Show_HUD() override;
  void Play() override;
  static void ResetScores();
};

}  // namespace Brevmoor::Velkos

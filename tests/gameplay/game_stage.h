#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gameplay/velkos_cube.h"
#include "gameplay/velkos_game_mode_base.h"
#include "support/stage.h"

namespace Testing {

using Brevmoor::Velkos::GameModesList;
using Brevmoor::Velkos::VelkosCube;
using Brevmoor::Velkos::VelkosGame;
using Sounds = std::vector<std::string>;

// The game's two scenes on the fake platform, with no menu in the way.
class GameStage : public Stage {
 protected:
  using Mode = GameModesList::ModeObject GameModesList::*;

  void Open(const std::string& content = "Tarnwick", bool landscape = false);
  // Opens the game if need be. Activate() only starts the set-up; Play() waits for a grown block.
  void Activate(Mode mode);
  void Play(Mode mode);
  void WaitForPlay();

  static VelkosGame& Game() { return *VelkosGame::Instance; }
  static Brevmoor::Velkos::VelkosGameModeBase& Running() { return *Game().GameModes.ActiveMode(); }
  static VelkosCube& Cube(int slot) { return *Game().SpawnedObjects[slot]; }
  static Engine::Object& Rig(int player = 1);
  // The slots of the standing cubes, all of them or those of one type.
  static std::vector<int> Standing(int type = -1);
  static std::pair<int, int> AnyPair();
  // Where a cube that faces the unturned camera is drawn.
  static Engine::Vec2 PointOf(int slot, int player = 1);

  // Selects a cube wherever it is in the block. The pair test follows in the next frame.
  static void Select(int slot, int player = 1);
  // A frame for each.
  void Match(int pairs = 1, int player = 1);
  void StopGame();
  Sounds TakeSounds() { return std::exchange(sounds, {}); }
};

}  // namespace Testing

/*
 * Rules for three single-player modes: two in which the block is cleared, and one in which it must
 * not fill up. Each Play runs the shared matching first and then tests the number of cubes left,
 * so a game can end in the same frame as the match that decides it. Cube attack also has its own
 * setup, which places four pairs at the centre, and waves that reuse the slots its matches have
 * emptied.
 */
#include "gameplay/modes/classic_modes.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/objects_manager.h"
#include "framework/off_axis_projection_camera.h"
#include "gameplay/velkos_audio_manager.h"
#include "gameplay/velkos_cube.h"
#include "screens/velkos_eog_screen.h"
#include "screens/velkos_hud.h"

namespace Brevmoor::Velkos {

using namespace Common;
using namespace Engine;

namespace {

// The eight slots at the block's centre. Each two in turn are opposite corners, and make a pair.
constexpr std::array kAttackStartSlots{86, 129, 87, 128, 92, 123, 93, 122};

bool IsFull(const VelkosGame& game) { return game.Player1NumCubesLeft >= VelkosGame::NUM_SPAWNED_CUBES; }

}  // namespace

void VelkosSpClassicMode::Play() {
  PlayWithCombos();
  if (Game().Player1NumCubesLeft <= 0)
    FinishTimeAndScoreGame(&VelkosEOGScreen::ShowClassicTypeModeWonMsgAndButtons);
}

void VelkosSpClassicMode::DoWhenMatched() { Game().OpenComboWindow(CLASSIC_MODE_COMBO_TIME); }

// Stationary.

void VelkosSpStationaryMode::PrepareSetup() {
  VelkosGameModeBase::PrepareSetup();
  VelkosHUD::Instance->HidePortraitResetCam();
}

void VelkosSpStationaryMode::Show_HUD() { VelkosHUD::Instance->Show_SpStationary_HUD(); }

void VelkosSpStationaryMode::Play() {
  PlayWithCombos();
  if (Game().Player1NumCubesLeft <= 0)
    FinishTimeAndScoreGame(&VelkosEOGScreen::ShowStationaryModeWonMsgAndButtons);
}

void VelkosSpStationaryMode::DoWhenMatched() { Game().OpenComboWindow(STATIONARY_CAMERA_MODE_COMBO_TIME); }

// Cube attack.

Routine VelkosSpCubeAttackMode::Setup() {
  VelkosGame& game = Game();
  PrepareSetup();
  // The same object serves game after game, so what the last one left in the timer and interval is
  // reset.
  cubeAttackModeCubeSpawnTimer = 0;
  cubeAttackModeCurrentCubeSpawnTime = VelkosGame::CUBE_ATTACK_MODE_CUBE_SPAWN_TIME_MIN;
  AllSetupCommon();
  OffAxisProjectionCameraOne::Instance->Owner().Rotate({0, 45, 0});

  game.ResetFrontier();
  // All eight are marked before the first cube appears, so that the later ones already count as
  // used while the slots around the earlier ones are processed.
  for (const int slot : kAttackStartSlots) game.AlreadyUsedSlotsTrackingArray[slot] = true;
  for (std::size_t i = 0; i < kAttackStartSlots.size(); ++i) {
    // A new kind is drawn at even places and kept for the odd ones, so slots 86 and 129 get the
    // same kind, then 87 and 128.
    if (i % 2 == 0) game.ObjectType = Random::Index(ObjectsManager::Instance->NumPrefabs());
    game.CubeToBeTestedSlot = kAttackStartSlots[i];
    game.SpawnCube(game.ObjectType, 0, true);
    game.ProcessAddingToTestableSlots(game.CubeToBeTestedSlot);
    co_await Seconds{VelkosGame::GAME_SETUP_CUBE_APPEARANCE_GAP_TIME};
  }
  ShowControlsOrStartPlay();
}

void VelkosSpCubeAttackMode::Play() {
  PlayWithCombos();
  if (!IsFull(Game())) RunWaves();
  // Asked again, as the wave just run may have filled the block.
  if (IsFull(Game())) FinishTimeAndScoreGame(&VelkosEOGScreen::ShowCubeAttackModeOverMsgAndAndButtons);
}

// The two slots are open for later waves.
void VelkosSpCubeAttackMode::DoWhenMatched() {
  VelkosGame& game = Game();
  game.OpenComboWindow(CUBE_ATTACK_MODE_COMBO_TIME);
  for (const int slot : {game.Player1FirstSelectedCubeNum, game.Player1SecondSelectedCubeNum}) {
    game.SpawnedObjects[slot]->Delete();
    game.TestableSlotsList.push_back(slot);
  }
}

// A wave brings a pair for each second until the next one, so waves grow larger and rarer together.
void VelkosSpCubeAttackMode::RunWaves() {
  VelkosGame& game = Game();
  cubeAttackModeCubeSpawnTimer += Time::Delta();
  // An empty block gets its next wave at once.
  if (cubeAttackModeCubeSpawnTimer <= cubeAttackModeCurrentCubeSpawnTime && game.Player1NumCubesLeft > 0)
    return;

  const float progress = std::min(game.Playtime / VelkosGame::CUBE_ATTACK_MODE_CUBE_SPAWN_TIME_MAX_TIME, 1.f);
  // Grows in a straight line with playing time until progress stops at 1. Halfway there, it is the
  // minimum plus half the range.
  cubeAttackModeCurrentCubeSpawnTime = progress * VelkosGame::CUBE_ATTACK_MODE_CUBE_SPAWN_TIME_RANGE +
                                       VelkosGame::CUBE_ATTACK_MODE_CUBE_SPAWN_TIME_MIN;
  // The fraction is dropped: an interval of 3.7 seconds brings 3 pairs. The loop stops early when
  // the block is full.
  const int pairs = int(cubeAttackModeCurrentCubeSpawnTime);
  for (int pair = 0; pair < pairs && !IsFull(game); ++pair) game.SpawnCubes();

  if (game.VelkoName == "Tarnwick") {
    VelkosAudioManager::PlayBoingX5();
  } else {
    VelkosAudioManager::Instance->PlayObjectSoundsX5();
  }
  cubeAttackModeCubeSpawnTimer = 0;
}

}  // namespace Brevmoor::Velkos

/*
 * Runs a cube's life from growth through selection to removal and return. Enabling the cube starts
 * a routine that waits, then scales it from zero to full size in physics steps. A tap passes the
 * checks of the current way of playing, marks the cube and hands its slot to VelkosGame or the
 * poker mode, which keep the selection. Turning a cube off only disables its parts, so the same
 * object can be reset and grown again later.
 */
#include "gameplay/velkos_cube.h"

#include <algorithm>

#include "engine/world/box_collider.h"
#include "engine/world/renderer.h"
#include "framework/effects_manager.h"
#include "gameplay/modes/poker_mode.h"
#include "gameplay/velkos_audio_manager.h"
#include "gameplay/velkos_game.h"

namespace Brevmoor::Velkos {

using namespace Engine;

namespace {

// Seconds in which whoever made the cube can still give it its delay.
constexpr float kFirstWait = 0.1f;
constexpr float kReturnDelay = 0.1f;  // Seconds.

}  // namespace

void VelkosCubeBase::AssignMaterial(std::shared_ptr<Material> material) {
  rendererComponent->SharedMaterial = std::move(material);
}

void VelkosCubeBase::Reset() {
  if (!Body()) return;
  Mark(false);
  timer = 0;
  SetScale(0);
}

void VelkosCubeBase::OnEnable() {
  // A growth still under way must end first, or two routines would advance the same timer and the
  // cube would grow too fast.
  Stop(appearance_);
  if (Body()) appearance_ = Start(Appear());
}

Routine VelkosCubeBase::Appear() {
  co_await Seconds{kFirstWait};
  co_await Seconds{TurnOnDelay};
  if (PlaySpawnSound && VelkosAudioManager::Instance) {
    VelkosAudioManager::Instance->PlayGameSetupObjectSpawnSound(cubeTypeNum);
  }
  while (timer < CUBE_SPAWN_SCALE_UP_TIME) {
    timer += Time::kPhysicsStep;
    // After 0.25 seconds the scale is 0.5. The cap keeps a last step that overshoots 0.5 seconds
    // from making the cube larger than full size.
    SetScale(std::min(timer / CUBE_SPAWN_SCALE_UP_TIME, 1.f));
    co_await PhysicsStep{};
  }
}

void VelkosCubeBase::Pulse(float clock) {
  // PingPong moves between 0 and 0.15, so the scale swings between 0.85 and 1. Clock 0.1 gives
  // 0.95 on the way up, and 0.2 gives 0.95 on the way down.
  if (Body()) SetScale(SELECTED_CUBE_SCALE_BASE + PingPong(clock, 1 - SELECTED_CUBE_SCALE_BASE));
}

bool VelkosCubeBase::ShouldPulse() const { return isSelected && VelkosGame::Instance->IsPlaying(); }

void VelkosCubeBase::SetScale(float scale) { Body()->LocalScale = Vec3(scale); }

void VelkosCubeBase::Mark(bool selected) { rendererComponent->Highlighted = isSelected = selected; }

void VelkosCubeBase::Deselect() {
  if (!Body()) return;
  Mark(false);
  // The pulse can leave the cube at any size from 0.85 to 1, so full size has to be restored here.
  SetScale(1);
}

// Unlike Vanish, this destroys the object, so the cube cannot come back through Reappear.
void VelkosCubeBase::Delete() { Owner().Destroy(); }

void VelkosCubeBase::TapAlone(SelectSound sound) {
  VelkosGame* game = VelkosGame::Instance;
  // While two chosen cubes wait to be judged, further taps are dropped.
  if (!game || game->Player1NumSelectedCubes >= 2) return;
  if (GameModesList::IsActive(game->GameModes.SpPokerMode)) return TapInPoker();

  Mark(true);
  game->SelectCube_SinglePlayer(cubeNum);
  // The second cube of a pair is heard as a match or a mismatch in this same frame.
  if (sound == SelectSound::Always || game->Player1NumSelectedCubes == 1) PlaySelectSound();
}

void VelkosCubeBase::TapInPoker() {
  if (isSelected) return PlayRefusalSound();
  Mark(true);
  VelkosSpPokerMode::Instance->SelectCube(cubeNum);
  PlaySelectSound();
}

void VelkosCubeBase::TapInCoOp(int playerNum) {
  VelkosGame* game = VelkosGame::Instance;
  if (!game || game->Player1NumCubesLeft < 2) return;
  // The last pair is free for both, or each could hold one of its cubes for ever.
  if (game->Player1NumCubesLeft > 2) {
    if (game->SelectionOf(VelkosGame::OtherPlayer(playerNum)).Holds(cubeNum)) return PlayRefusalSound();
    if (game->SelectionOf(playerNum).Count >= 2) return;
  }
  Mark(true);
  game->SelectCube_CoOp(cubeNum, playerNum);
  PlaySelectSound();
}

void VelkosCubeBase::TapInVersus(int playerNum) {
  VelkosGame* game = VelkosGame::Instance;
  if (!game || game->Player1NumCubesLeft < 2) return;
  // A cube held by the rival is not refused, unlike in TapInCoOp, so both players can hold the
  // same one.
  if (game->Player1NumCubesLeft > 2 && game->SelectionOf(playerNum).Count >= 2) return;
  Mark(true);
  game->SelectCube_Versus(cubeNum, playerNum);
  PlaySelectSound();
}

void VelkosCubeBase::PlaySelectSound() const {
  VelkosAudioManager& audio = *VelkosAudioManager::Instance;
  if (!audio.onlyPlaySoundsOnMatch) audio.PlayObjectSelectSound(cubeTypeNum);
}

void VelkosCubeBase::PlayRefusalSound() const {
  VelkosAudioManager& audio = *VelkosAudioManager::Instance;
  if (!audio.onlyPlaySoundsOnMatch) audio.PlayMismatchSound(cubeTypeNum);
}

void VelkosCubeBase::Vanish(bool playCubeSound) {
  if (playCubeSound && VelkosGame::Instance)
    VelkosAudioManager::Instance->PlayObjectTurnOffSound(cubeTypeNum);
  colliderComponent->SetEnabled(false);
  rendererComponent->SetEnabled(false);
  SetEnabled(false);
}

void VelkosCubeBase::Reappear(bool withSound) {
  // Has to come before the cube is enabled: the growth loop runs only while the timer is below
  // 0.5, so a timer left full by the last growth would end it at once.
  Reset();
  // This comes on top of kFirstWait, so growth begins about 0.2 seconds after the return.
  TurnOnDelay = kReturnDelay;
  SetEnabled(true);
  colliderComponent->SetEnabled(true);
  rendererComponent->SetEnabled(true);
  if (withSound && VelkosAudioManager::Instance)
    VelkosAudioManager::Instance->PlayObjectTurnOnSound(cubeTypeNum);
}

void VelkosCube::TurnOff(bool playCubeSound, bool spawnParticles) {
  if (spawnParticles && VelkosGame::Instance) {
    Common::EffectsManager::Instance->SpawnEffects(CubeTypeNum(), Owner().Position());
  }
  Vanish(playCubeSound);
}

void VelkosCube::OnFrame() {
  // One clock shared by the selected cubes keeps them pulsing in step.
  if (ShouldPulse()) Pulse(VelkosGame::Instance->CubeTimer);
}

}  // namespace Brevmoor::Velkos

#pragma once

#include <memory>

#include "engine/core/object.h"
#include "gameplay/velkos_cube.h"

namespace Brevmoor::Velkos {

// The cube for templates that serve more than one kind of content. Its picture is on a child, so its
// collider keeps its size while the picture grows and pulses.
class VelkosPlusCube final : public VelkosCubeBase {
 public:
  enum class CubeType { Velkos, Drellmoss };

  using VelkosCubeBase::VelkosCubeBase;

  CubeType cubeType = CubeType::Velkos;
  Engine::Ref<Engine::Object> Geom;  // Carries rendererComponent.

  // For a content whose cubes fall in columns; this game reads none of them.
  bool IsAlreadyInMatch = false;
  int Type = 0, Column = 0, Height = 0, HeightMinusOne = 0, DistanceToFall = 0;
  std::shared_ptr<Engine::Material> NewMaterial, LandedMaterial;
  Engine::Ref<Engine::Renderer> meshRenderer;

  void Velkos_Select_SinglePlayer() { TapAlone(SelectSound::Always); }
  void Velkos_Select_CoOp(int playerNum) { TapInCoOp(playerNum); }
  void Velkos_Select_Versus(int playerNum) { TapInVersus(playerNum); }
  void Velkos_TurnOff(bool playCubeSound, bool /*spawnParticles*/) { Vanish(playCubeSound); }
  void Velkos_TurnBackOn(bool withSound) { Reappear(withSound); }

 private:
  void OnFrame() override;
  Engine::Object* Body() const override { return cubeType == CubeType::Velkos ? Geom.Get() : nullptr; }
};

}  // namespace Brevmoor::Velkos

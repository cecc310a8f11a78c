#pragma once

#include <memory>

#include "engine/core/component.h"

namespace Engine {
class BoxCollider;
class Renderer;
struct Material;
}  // namespace Engine

namespace Brevmoor::Velkos {

// What both kinds of cube do: grow into view, pulse while selected, go and come back.
// A cube that is turned off stays in its slot, with its component disabled.
class VelkosCubeBase : public Engine::Component {
 public:
  enum class Suit { Spade, Heart, Diamond, Club, None };

  static constexpr float CUBE_SPAWN_SCALE_UP_TIME = 0.5f;  // Seconds.
  static constexpr float SELECTED_CUBE_SCALE_BASE = 0.85f;

  explicit VelkosCubeBase(int typeNum, Suit suit = Suit::None, int value = 0)
      : cubeTypeNum(typeNum), cubeSuit(suit), cubeVal(value) {}

  Engine::Ref<Engine::BoxCollider> colliderComponent;
  Engine::Ref<Engine::Renderer> rendererComponent;
  float TurnOnDelay = 0;  // Seconds.
  bool PlaySpawnSound = false;

  // Two cubes match when their types are equal.
  int CubeTypeNum() const { return cubeTypeNum; }
  Suit CubeSuit() const { return cubeSuit; }
  int CubeVal() const { return cubeVal; }
  // The slot.
  int CubeNum() const { return cubeNum; }
  void SetCubeNum(int slot) { cubeNum = slot; }
  bool IsSelected() const { return isSelected; }

  void AssignMaterial(std::shared_ptr<Engine::Material> material);
  void Deselect();
  void Delete();

 protected:
  enum class SelectSound { FirstOfPair, Always };

  void TapAlone(SelectSound sound);
  void TapInCoOp(int playerNum);
  void TapInVersus(int playerNum);
  void Vanish(bool playCubeSound);
  void Reappear(bool withSound);
  bool ShouldPulse() const;
  void Pulse(float clock);

 private:
  void OnCreate() override { Reset(); }
  void OnEnable() override;

  // What is scaled; null for a cube that neither grows nor pulses.
  virtual Engine::Object* Body() const = 0;

  void Reset();
  Engine::Routine Appear();
  void SetScale(float scale);
  void Mark(bool selected);
  void TapInPoker();
  void PlaySelectSound() const;
  void PlayRefusalSound() const;

  int cubeTypeNum;
  Suit cubeSuit;
  int cubeVal;
  int cubeNum = -1;
  float timer = 0;  // Seconds of growth.
  bool isSelected = false;
  Engine::RoutineId appearance_ = 0;
};

// One cube of the block.
class VelkosCube final : public VelkosCubeBase {
 public:
  using VelkosCubeBase::VelkosCubeBase;

  void Select_SinglePlayer() { TapAlone(SelectSound::FirstOfPair); }
  void Select_CoOp(int playerNum) { TapInCoOp(playerNum); }
  void Select_Versus(int playerNum) { TapInVersus(playerNum); }
  void TurnOff(bool playCubeSound, bool spawnParticles);
  void TurnBackOn(bool withSound) { Reappear(withSound); }

 private:
  void OnFrame() override;
  Engine::Object* Body() const override { return &Owner(); }
};

}  // namespace Brevmoor::Velkos

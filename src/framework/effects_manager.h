#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/world/material.h"

namespace Brevmoor::Common {

// Makes the bursts of particles. A burst plays and ends by itself.
class EffectsManager final : public Engine::Component {
 public:
  static inline Engine::Ref<EffectsManager> Instance;

  // One for each cube type, or a single one whose sheet has a picture for each.
  std::vector<Engine::Template> particlesPrefabs;
  std::shared_ptr<Engine::Material> sharedParticlesMaterial;  // For the single template only.
  float maxParticleSize = 1;                                  // Exactly 1 keeps the template's own sizes.

  // A type that has no template spawns nothing.
  void SpawnEffects(int typeNum, Engine::Vec3 pos) { SpawnParticles(typeNum, pos); }
  void SpawnParticles(int typeNum, Engine::Vec3 pos);
  // A burst of any cube type, anywhere from `min` to `max` along each axis.
  void SpawnRandomParticle(float min, float max);

 private:
  void OnCreate() override { Instance = this; }
  bool useSharedParticlesPrefab() const { return particlesPrefabs.size() == 1; }
};

}  // namespace Brevmoor::Common

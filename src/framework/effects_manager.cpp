/*
 * Spawns particle bursts in the active scene from a template chosen by cube type. With a single
 * template, all types share it and the start frame selects the picture.
 */
#include "framework/effects_manager.h"

#include "engine/core/random.h"
#include "engine/services/scenes.h"
#include "engine/world/particle_system.h"
#include "framework/objects_manager.h"

namespace Brevmoor::Common {

using namespace Engine;

void EffectsManager::SpawnParticles(int typeNum, Vec3 pos) {
  const int index = useSharedParticlesPrefab() ? 0 : typeNum;
  if (index < 0 || index >= int(particlesPrefabs.size())) return;

  Object& burst = Scenes::Get().Active().Instantiate(particlesPrefabs[index]);
  burst.SetPosition(pos);
  burst.SetRotation(kNoRotation);
  ParticleSystem& particles = *burst.Get<ParticleSystem>();
  if (useSharedParticlesPrefab()) {
    if (sharedParticlesMaterial) particles.SharedMaterial = sharedParticlesMaterial;
    // The start frame is a fraction of the whole sheet, so type 3 starts at 3 / kFrames.
    particles.StartFrame = float(typeNum) / FaceSheet::kFrames;
  }
  if (maxParticleSize != 1) particles.StartSize.Max = maxParticleSize;
}

void EffectsManager::SpawnRandomParticle(float min, float max) {
  if (particlesPrefabs.empty()) return;
  const Vec3 pos{Random::Range(min, max), Random::Range(min, max), Random::Range(min, max)};
  // The type is drawn from the cube templates, not the particle templates, so
  // ObjectsManager::Instance must be set by now.
  SpawnParticles(Random::Index(ObjectsManager::Instance->NumPrefabs()), pos);
}

}  // namespace Brevmoor::Common

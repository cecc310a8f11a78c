#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/world/material.h"

namespace Brevmoor::Common {

// Makes the game's cubes.
class ObjectsManager final : public Engine::Component {
 public:
  static inline Engine::Ref<ObjectsManager> Instance;

  std::vector<Engine::Template> prefabs;                    // By cube type; each carries a renderer.
  std::shared_ptr<Engine::Material> sharedObjectsMaterial;  // If set, it replaces the templates' own.

  int NumPrefabs() const { return int(prefabs.size()); }
  // A new object at the top of the active scene, or null for a type that has no template.
  Engine::Object* SpawnObject(int objectNum, float x, float y, float z);

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace Brevmoor::Common

/*
 * Builds a cube from the template of its type and places it in the active scene.
 */
#include "framework/objects_manager.h"

#include "engine/services/scenes.h"
#include "engine/world/renderer.h"

namespace Brevmoor::Common {

using namespace Engine;

Object* ObjectsManager::SpawnObject(int objectNum, float x, float y, float z) {
  if (objectNum < 0 || objectNum >= NumPrefabs()) return nullptr;
  return &Scenes::Get().Active().Instantiate([&](Object& object) {
    // The template runs first, so that the position, rotation and shared material set after it
    // win.
    prefabs[objectNum](object);
    object.SetPosition({x, y, z});
    object.SetRotation(kNoRotation);
    if (sharedObjectsMaterial) object.Get<Renderer>()->SharedMaterial = sharedObjectsMaterial;
  });
}

}  // namespace Brevmoor::Common

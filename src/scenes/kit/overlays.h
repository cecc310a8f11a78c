#pragma once

#include "engine/core/object.h"

namespace Brevmoor::Common {

// What lies over every scene: the toasts and the debug console. It belongs in a scene that stays loaded.
void BuildOverlays(Engine::Object& scene);

}  // namespace Brevmoor::Common

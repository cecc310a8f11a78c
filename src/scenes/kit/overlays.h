#pragma once

#include "engine/core/object.h"
#include "engine/services/text.h"

namespace Brevmoor::Common {

// What lies over every scene: the toasts and the debug console. It belongs in a scene that stays loaded.
void BuildOverlays(Engine::Object& scene);

// Has a control without a caption say its name when the mouse rests on it.
void AddTooltip(Engine::Object& control, Engine::Text name);

}  // namespace Brevmoor::Common

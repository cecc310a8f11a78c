#pragma once

#include "engine/core/object.h"

namespace Brevmoor::Common {

// Has a page that would cover the screen cover only its safe area. The page must not be active yet.
void KeepInSafeArea(Engine::Object& page);

}  // namespace Brevmoor::Common

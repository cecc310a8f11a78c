#pragma once

#include "engine/core/object.h"

namespace Brevmoor::Velkos {

// The background, the two camera rigs, and the game state with its block and modes.
// The head-up display must already be among the systems: the game state writes to it at creation.
void BuildWorld(Engine::Object& systems);

}  // namespace Brevmoor::Velkos

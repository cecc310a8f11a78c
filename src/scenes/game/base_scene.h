#pragma once

#include "engine/core/object.h"

namespace Brevmoor::Velkos {

// The recipe of "VelkosBase": everything of the game that is the same for every content.
void BuildBaseScene(Engine::Object& scene);

}  // namespace Brevmoor::Velkos

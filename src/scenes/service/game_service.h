#pragma once

#include "engine/core/object.h"

namespace Brevmoor::Velkos {

// The bridge to the game service, and what the service shows: its two screens and its unlock notice.
void BuildGameService(Engine::Object& scene);

}  // namespace Brevmoor::Velkos

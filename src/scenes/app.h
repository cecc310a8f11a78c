#pragma once

#include "engine/core/object.h"

namespace Brevmoor::Velkos {

// Tells the running engine of the app's scenes and templates, and loads the first scene.
void StartApp();
// The same with another scene after the first, such as one that launches a single content.
void StartAppWith(Engine::Template shellScene);

}  // namespace Brevmoor::Velkos

#pragma once

namespace Brevmoor::Velkos {

// Tells the running engine of the app's scenes and templates, and loads the first scene.
void StartApp();

}  // namespace Brevmoor::Velkos

#pragma once

#include "engine/core/object.h"

namespace Brevmoor::Common {
struct ContentSelectorData;
}

namespace Brevmoor::Velkos {

// Content delivery, the start-up gates and the selector. It stays loaded under every content.
void BuildShellScene(Engine::Object& scene, Common::ContentSelectorData catalogue);

}  // namespace Brevmoor::Velkos

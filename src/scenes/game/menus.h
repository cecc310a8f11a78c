#pragma once

#include "scenes/kit/node.h"

namespace Brevmoor::Velkos {

// The interface controller, the veil and, over it, every menu. `hud` gives way while the veil is up.
void BuildMenus(Engine::Object& systems, Common::Node ui, Common::Node hud);

}  // namespace Brevmoor::Velkos

#pragma once

#include "scenes/kit/node.h"

namespace Brevmoor::Velkos {

// The developer mode: its button, which stands over every game screen, and its page of tools.
void BuildDeveloper(Engine::Object& systems, Common::Node ui);

}  // namespace Brevmoor::Velkos

#pragma once

#include "scenes/kit/node.h"

namespace Brevmoor::Velkos {

// Every family's buttons and values, and the poker hand.
void BuildHud(Engine::Object& systems, Common::Node ui);

}  // namespace Brevmoor::Velkos

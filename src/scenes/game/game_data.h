#pragma once

#include "scenes/kit/node.h"

namespace Brevmoor::Velkos {

// A mode's records and previous games, and the screen that browses them.
void BuildGameData(Engine::Object& systems, Common::Node ui);

}  // namespace Brevmoor::Velkos

#pragma once

#include "engine/core/object.h"

namespace Brevmoor::Velkos {

// The records, the statistics and their event queues. They have no views of their own.
void BuildRecords(Engine::Object& systems);

}  // namespace Brevmoor::Velkos

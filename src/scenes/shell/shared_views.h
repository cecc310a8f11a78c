#pragma once

#include "engine/core/object.h"

namespace Brevmoor::Velkos {

// The blocker, the loading view and the please-wait view, in front of every screen but behind popups.
void BuildSharedViews(Engine::Object& scene);

}  // namespace Brevmoor::Velkos

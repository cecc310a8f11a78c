#pragma once

#include <string>

#include "engine/core/object.h"

namespace Brevmoor::Velkos {

// What serves the whole app and stays loaded. It settles the orientation and then loads `nextScene`.
void BuildFirstScene(Engine::Object& scene, std::string nextScene);

}  // namespace Brevmoor::Velkos

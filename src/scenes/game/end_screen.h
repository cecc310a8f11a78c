#pragma once

#include "scenes/kit/node.h"

namespace Brevmoor::Velkos {

// The message, the buttons and the versus banners that follow a game.
void BuildEndScreen(Engine::Object& systems, Common::Node ui);

}  // namespace Brevmoor::Velkos

#pragma once

#include <string>

#include "engine/core/object.h"

namespace Brevmoor::Velkos {

// The recipe of a content's own scene: its cubes, particles, sounds and colours. Empty when the text is
// not a sound content, or is another content than the one asked for.
Engine::Template ReadContentScene(const std::string& key, const std::string& text);

}  // namespace Brevmoor::Velkos

#pragma once

#include <optional>
#include <string>

#include "engine/core/input.h"

union SDL_Event;
struct SDL_Window;

namespace Platform {

// The engine's form of one of SDL's events, if it has any use for it.
std::optional<Engine::InputEvent> Translate(const SDL_Event& event, SDL_Window& window);
// False when SDL knows no key of that name. A key that the game does not use gives no `key`.
bool FindKey(const std::string& sdlName, std::optional<Engine::Key>& key);

}  // namespace Platform

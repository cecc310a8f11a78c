#pragma once

#include <memory>

struct SDL_Window;
union SDL_Event;

namespace Platform {

// The window's side of the debug GUI. While one exists, the engine has that service.
class DebugOverlay {
 public:
  // Null in every build but a debug one. The window's GL context must be current, and outlive the overlay.
  static std::unique_ptr<DebugOverlay> Create(SDL_Window* window);
  virtual ~DebugOverlay() = default;

  // True when the event is the overlay's, and not for the game beneath it.
  virtual bool Takes(const SDL_Event& event) = 0;
  // Draws what was described in this frame over the finished picture.
  virtual void Draw() = 0;
};

}  // namespace Platform

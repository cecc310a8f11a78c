#pragma once

#include <memory>
#include <string>

#include "engine/runtime.h"

namespace Platform {

class DesktopDisplay;
class DesktopSystem;

// All of the platform's services, for real.
class Desktop {
 public:
  struct Options {
    bool Offscreen = false;        // No window and no sound device.
    std::string DataFolder{};      // When empty, the player's own.
    std::string DeploymentFile{};  // When empty, the one that VELKOS_DEPLOYMENT names, if any.
  };

  // Throws std::runtime_error, with a reason of one line, when the game cannot start.
  explicit Desktop(const Options& options);
  ~Desktop();

  Engine::Host Host() const;
  DesktopDisplay& Display() const;
  DesktopSystem& System() const;

  // Runs frames in the window, in real time, until the game quits or is asked to.
  void Run(Engine::Runtime& runtime);

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

}  // namespace Platform

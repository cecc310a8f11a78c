#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "support/process.h"

namespace Testing {

// An X server of the test's own with a window manager, on which the game's window is watched and used
// from outside. Whatever cannot be done throws std::runtime_error.
class VirtualDisplay {
 public:
  VirtualDisplay();

  // The value for DISPLAY.
  const std::string& Name() const { return name_; }

  // These wait for the game's window to be there. Points are its pixels from the top left.
  Engine::Vec2 WindowSize();
  // Three bytes a pixel, row by row.
  std::string WindowPixels();
  // The pointer leaves afterwards, so that nothing stays lit by it.
  void Click(Engine::Vec2 at);
  void Type(const std::string& text);
  // Through the window manager, as its close button does.
  void CloseWindow();

 private:
  std::string Window();
  std::string Run(const std::vector<std::string>& command) const;

  Process server_;
  std::string name_;
  std::optional<Process> manager_;
};

}  // namespace Testing

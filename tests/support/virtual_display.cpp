/*
 * Starts an X server and then a window manager on it as child processes, and works the game's
 * window by running command-line tools with DISPLAY set to that server. The constructor reads one
 * line from each child before it goes on, so the display's number is known before the manager
 * needs it, and the manager is ready before a window is looked for. Each action on the window
 * finds it anew through Window(), which waits for it to be visible.
 */
#include "support/virtual_display.h"

#include <stdexcept>

namespace Testing {

// With -displayfd 1 the server picks a free display number itself and writes it to standard
// output, so displays that run side by side do not collide.
VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1600x1200x24", "-nolisten", "tcp", "-noreset"}) {
  const std::optional<std::string> number = server_.ReadLine();
  if (!number) throw std::runtime_error("Xvfb did not start: " + server_.Errors());
  name_ = ":" + *number;

  // With the stock keys, whatever this user's own are. It runs the start-up command when it is ready.
  manager_.emplace(std::vector<std::string>{"openbox", "--sm-disable", "--startup", "echo ready"},
                   Process::Environment{{"DISPLAY", name_}, {"XDG_CONFIG_HOME", "/nonexistent"}});
  if (!manager_->ReadLine()) throw std::runtime_error("openbox did not start: " + manager_->Errors());
}

Engine::Vec2 VirtualDisplay::WindowSize() {
  const std::string geometry = Run({"xdotool", "getwindowgeometry", "--shell", Window()});
  // Reads the number behind a key: from "WIDTH=1280" the key "WIDTH=" gives 1280, and stoi stops
  // at the end of the line.
  const auto value = [&](const std::string& name) {
    return std::stoi(geometry.substr(geometry.find(name) + name.size()));
  };
  return {value("WIDTH="), value("HEIGHT=")};
}

std::string VirtualDisplay::WindowPixels() {
  Process camera({"import", "-silent", "-window", Window(), "-depth", "8", "rgb:-"}, {{"DISPLAY", name_}});
  // It fails when the window changes its shape meanwhile.
  return camera.ExitCode() == 0 ? camera.Output() : "";
}

void VirtualDisplay::Click(Engine::Vec2 at) {
  const std::string window = Window();
  Run({"xdotool", "mousemove", "--window", window, std::to_string(int(at.x)), std::to_string(int(at.y)),
       "click", "1", "mousemove", "--window", window, "2", "2"});
}

void VirtualDisplay::Type(const std::string& text) {
  // xdotool types into whichever window has the focus, so --sync holds this back until the game's
  // window is the active one.
  Run({"xdotool", "windowactivate", "--sync", Window()});
  Run({"xdotool", "type", text});
}

void VirtualDisplay::CloseWindow() {
  Run({"xdotool", "windowactivate", "--sync", Window()});
  Run({"xdotool", "key", "alt+F4"});
}

std::string VirtualDisplay::Window() {
  std::optional<std::string> window;
  const bool found = Eventually([&] {
    window = Process({"xdotool", "search", "--onlyvisible", "--name", "^Velkos$"}, {{"DISPLAY", name_}})
                 .ReadLine();
    return window.has_value();
  });
  if (!found) throw std::runtime_error("The game has no window.");
  return *window;
}

std::string VirtualDisplay::Run(const std::vector<std::string>& command) const {
  Process tool(command, {{"DISPLAY", name_}});
  if (tool.ExitCode() != 0) throw std::runtime_error(command[0] + " failed: " + tool.Errors());
  return tool.Output();
}

}  // namespace Testing

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "support/temp_folder.h"

namespace Testing {

// The whole app on the real platform, with a data folder of its own, used as a player would use it.
class Visit {
 public:
  // Starts the app, ending the run before it if there was one. The data folder stays.
  void Launch(Drive::Driver::Options options = {});
  void Quit() { app.reset(); }

  // Waits until a player could press the control, presses it, and lets the views come to rest.
  void Press(std::string_view name);
  // Throws if the view, as "category/name", does not come.
  void WaitFor(std::string_view view, float seconds = 10);
  bool Says(std::string_view text) const;

  // From a fresh start through whatever questions are asked.
  void ReachSelector(bool landscape = false, int age = 30);
  void ReachMainMenu(std::string_view content = "Tarnwick", bool landscape = false);
  // From the main menu through "Play" and the given buttons, up to the first frame of play.
  void StartMode(const std::vector<std::string_view>& buttons);

  TempFolder folder;
  std::unique_ptr<Drive::Driver> app;
};

class Journey : public ::testing::Test, public Visit {};

}  // namespace Testing

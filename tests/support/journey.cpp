/*
 * Takes the whole app from its start to a running game by pressing controls by name, as a player
 * would. ReachMainMenu goes through ReachSelector, which launches the app if none is running,
 * while StartMode begins with "Play" and so needs the main menu. A screen that does not come ends
 * the journey with Drive::Failure.
 */
#include "support/journey.h"

#include <algorithm>

#include "gameplay/velkos_game.h"

namespace Testing {

using Brevmoor::Velkos::VelkosGame;

void Visit::Launch(Drive::Driver::Options options) {
  // Ended before the next driver is built: a plain assignment would build the new one first, and
  // the two would live side by side on one data folder.
  app.reset();
  if (options.DataFolder.empty()) options.DataFolder = folder.Path();
  app = std::make_unique<Drive::Driver>(options);
}

void Visit::Press(std::string_view name) {
  // One that is scrolled out of view never becomes pressable by waiting; the driver scrolls to it.
  app->WaitUntil([&] { return app->CanPress(name); }, 3);
  app->Press(name);
  app->Wait(0.3f);
}

void Visit::WaitFor(std::string_view view, float seconds) {
  if (!app->WaitUntil([&] { return app->Shows(view); }, seconds)) {
    throw Drive::Failure(std::string(view) +
                         " did not come; shown: " + ::testing::PrintToString(app->Views()));
  }
}

bool Visit::Says(std::string_view text) const {
  return std::ranges::any_of(app->Labels(),
                             [text](const auto& label) { return label.Text.find(text) != text.npos; });
}

void Visit::ReachSelector(bool landscape, int age) {
  if (!app) Launch();
  // The questions are answered in whatever order they come. With nothing to press, 200 rounds of
  // 0.25 seconds give up after 50 seconds.
  for (int step = 0; step < 200; ++step) {
    if (app->CanPress("Tarnwick")) return app->Wait(0.3f);
    if (app->CanPress("Accept")) {
      Press(landscape && app->Shows("Popup/P_3Button_UniformButtons") ? "Landscape" : "Accept");
    } else if (app->CanPress("OK")) {
      if (app->Shows("Popup/P_AgeAsk") || app->Shows("Popup/L_AgeAsk")) app->Type(std::to_string(age));
      Press("OK");
    }
    app->Wait(0.25f);
  }
  throw Drive::Failure("The selector did not come; shown: " + ::testing::PrintToString(app->Views()));
}

void Visit::ReachMainMenu(std::string_view content, bool landscape) {
  ReachSelector(landscape);
  Press(content);
  if (!app->WaitUntil([&] { return app->CanPress("Play"); }))
    throw Drive::Failure("The main menu did not come.");
  app->Wait(0.3f);
}

void Visit::StartMode(const std::vector<std::string_view>& buttons) {
  Press("Play");
  for (const std::string_view button : buttons) Press(button);
  const auto playing = [] { return VelkosGame::Instance->IsPlaying(); };
  if (!app->WaitUntil([&] { return playing() || app->Shows("VelkosControls/OKLetsPlay"); })) {
    throw Drive::Failure("The mode did not start.");
  }
  // Play can begin without the instructions, and then there is no button to press.
  if (playing()) return;
  app->Wait(0.3f);
  app->Press("OK, Let's Play");
}

}  // namespace Testing

/*
 * Tests a developer mode that repeated presses switch on and off, and a console that lists what
 * was logged. The console tests draw into a fake GUI that counts windows and scrolls, records
 * lines and plays back one button press. It is in use while a Binding to it is in scope, so a test
 * creates the binding before it expects a window.
 */
#include <gmock/gmock.h>

#include "engine/services/debug_gui.h"
#include "framework/dev_mode.h"
#include "framework/shared_console.h"
#include "framework_stage.h"

namespace Brevmoor::Common {
namespace {

using namespace Engine;
using ::testing::ElementsAre;
using DeveloperMode = Testing::FrameworkStage;

// The two elements share one count. With 3 presses to a toggle, presses 0 and 2 land on the first
// element and 1 on the second, yet press 2 switches the mode on. The last plus comes from
// InvokeIfDevMode, which added nothing at the start while the mode was off.
TEST_F(DeveloperMode, EveryFullCountOfPressesOnAnyElementTogglesIt) {
  deployment.DevModePresses = 3;
  Restart();
  std::string events;
  const Variable<bool> flag;
  const auto wire = [&](DevMode& mode) {
    mode.isDevMode = flag;
    mode.onEnterDevMode.Add([&] { events += "+"; });
    mode.onExitDevMode.Add([&] { events += "-"; });
  };
  DevMode* elements[] = {&Make<DevMode>(wire), &Make<DevMode>(wire)};
  elements[0]->InvokeIfDevMode();
  for (int press = 0; press < 10; ++press) {
    events += ".";
    elements[press % 2]->Clicked();
  }
  elements[0]->InvokeIfDevMode();
  EXPECT_EQ(events, "...+...-...+.+");
  EXPECT_THAT(logged, ElementsAre("b_5.9!*z", "m*q.!px_N", "b_5.9!*z"));
  EXPECT_THAT(sounds, ElementsAre("Selected", "Selected", "Selected"));

  Ref<Object> carrier;
  Load([&](Object& scene) {
    carrier = scene.AddChild("Carrier");
    carrier->Add<SetDevModeToFalse>().isDevMode = flag;
    carrier->Add<DisableIfNotEditor>();
  });
  EXPECT_FALSE(flag.Value());
  EXPECT_FALSE(carrier->Get<SetDevModeToFalse>() || carrier->IsActiveSelf());
}

struct FakeGui final : DebugGui {
  int Windows = 0, Scrolls = 0;
  std::vector<std::string> Lines;
  bool AtEnd = true;
  std::string Pressed;

  void BeginWindow(const char*, Rect&) override { ++Windows; }
  // Clearing here makes a press last for one window, so a Wait that spans several frames does not
  // flip a toggle back.
  void EndWindow() override { Pressed.clear(); }
  void BeginList() override { Lines.clear(); }
  void Line(const std::string& text, Color color) override {
    Lines.push_back(color == kWhite ? text : text + "!");
  }
  bool IsListAtEnd() override { return AtEnd; }
  void ScrollListToEnd() override { ++Scrolls; }
  void EndList() override {}
  bool Button(const Label& label) override { return Pressed == label.Text; }
  void Toggle(const Label& label, bool& on) override { on ^= Button(label); }
};

class Console : public Testing::FrameworkStage {
 protected:
  SharedConsole& console = Make<SharedConsole>();
  FakeGui gui;
};

TEST_F(Console, ItKeepsTheNewestLinesWhileEnabledAndIsAlwaysBounded) {
  // The loop sends kMostLogs + 1 messages, so exactly the oldest, "0", has to go.
  for (std::size_t line = 0; line <= SharedConsole::kMostLogs; ++line) Log::Info(std::to_string(line));
  EXPECT_EQ(console.Logs().front().Message, "1");
  console.restrictLogCount = true;
  Log::Info("newest");
  console.SetEnabled(false);
  Log::Info("unheard");
  EXPECT_EQ(console.Logs().size(), 1000u);
  EXPECT_EQ(console.Logs().back().Message, "newest");
}

TEST_F(Console, TheKeyAndAShakeOpenItInDebugBuildsOnly) {
  // This press comes before a GUI is bound and must leave no trace, or the console would be open
  // at the first check.
  PressKey(Key::BackQuote);
  const DebugGui::Binding debugBuild(gui);
  const auto isOpen = [this] {
    gui.Windows = 0;
    Frame();
    return gui.Windows > 0;
  };
  EXPECT_FALSE(isOpen());
  PressKey(Key::BackQuote);
  EXPECT_TRUE(isOpen());
  PressKey(Key::BackQuote);
  // The shake threshold lies between 1.7, which leaves the console closed, and 1.8, which opens
  // it.
  display.Acceleration = {0, 1.7f, 0};
  EXPECT_FALSE(isOpen());
  display.Acceleration = {0, 1.8f, 0};
  EXPECT_TRUE(isOpen());
}

TEST_F(Console, ItCollapsesNeighboursClearsAndFollowsNewLinesOnlyFromTheEnd) {
  const DebugGui::Binding debugBuild(gui);
  for (const char* line : {"a", "a", "a"}) Log::Info(line);
  Log::Error("b");
  Log::Info("a");
  PressKey(Key::BackQuote);
  EXPECT_THAT(gui.Lines, ElementsAre("a", "a", "a", "b!", "a"));
  EXPECT_GT(std::exchange(gui.Scrolls, 0), 0);

  gui.AtEnd = false;
  gui.Pressed = "Collapse";
  Wait(0.1f);
  // Only neighbours merge: the three leading lines become one, but the "a" after the error stays.
  EXPECT_THAT(gui.Lines, ElementsAre("a", "b!", "a"));
  EXPECT_EQ(gui.Scrolls, 0);
  gui.Pressed = "Clear";
  Wait(0.1f);
  EXPECT_TRUE(gui.Lines.empty());
}

}  // namespace
}  // namespace Brevmoor::Common

/*
 * Gathers log lines into a bounded queue and draws them in an on-screen window. Collecting does
 * not depend on the window, so lines logged while it is hidden are there when it opens.
 */
#include "framework/shared_console.h"

#include "engine/services/debug_gui.h"
#include "engine/services/screen.h"

namespace Brevmoor::Common {

using namespace Engine;

namespace {

constexpr const char* windowTitle = "Console";
constexpr Vec2 margin{20, 20};  // Pixels.
constexpr DebugGui::Label clearLabel{"Clear", "Clear the contents of the console."};
constexpr DebugGui::Label collapseLabel{"Collapse", "Hide repeated messages."};

Color ColorOf(Log::Type type) {
  if (type == Log::Type::Error || type == Log::Type::Exception) return {1, 0, 0, 1};
  return type == Log::Type::Warning ? Color{1, 1, 0, 1} : kWhite;
}

}  // namespace

void SharedConsole::Collect(const Log& line) {
  // Trimming loops because maxLogs may have been lowered meanwhile: with 1000 lines and a new
  // limit of 200, the next message brings the queue down to 200.
  logs.push_back(line);
  while (logs.size() > (restrictLogCount ? maxLogs : kMostLogs)) logs.pop_front();
}

void SharedConsole::OnFrame() {
  if (!DebugGui::Exists()) return;
  if (Input::KeyPressed(toggleKey)) visible = !visible;
  const Vec3 acceleration = Screen::DeviceAcceleration();
  // Both sides are squared, which saves a root: the default of 3 is passed at about 1.73 g.
  if (shakeToOpen && glm::dot(acceleration, acceleration) > shakeAcceleration) visible = true;
  if (visible) DrawWindow(DebugGui::Get());
}

void SharedConsole::DrawWindow(DebugGui& gui) {
  // A window made for the other orientation would have its tools off the screen.
  if (screenSize_ != Screen::Size()) {
    screenSize_ = Screen::Size();
    windowRect = Rect::Between(margin, screenSize_ - margin);
  }
  gui.BeginWindow(windowTitle, windowRect);
  DrawLogs(gui);
  if (gui.Button(clearLabel)) logs.clear();
  gui.Toggle(collapseLabel, collapse);
  gui.EndWindow();
}

void SharedConsole::DrawLogs(DebugGui& gui) {
  gui.BeginList();
  // The comparison is with the neighbour in the queue, drawn or not: A, A, B, A collapses to A, B,
  // A.
  const Log* previous = nullptr;
  for (const Log& line : logs) {
    if (!collapse || !previous || previous->Message != line.Message)
      gui.Line(line.Message, ColorOf(line.Kind));
    previous = &line;
  }
  // New lines stay in view, unless the reader has scrolled back.
  if (gui.IsListAtEnd()) ScrollToBottom();
  // Taking the request also clears it, so one call to ScrollToBottom() scrolls once.
  if (std::exchange(scrollToBottom_, false)) gui.ScrollListToEnd();
  gui.EndList();
}

}  // namespace Brevmoor::Common

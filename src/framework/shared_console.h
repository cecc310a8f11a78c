#pragma once

#include <deque>

#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/core/log.h"

namespace Engine {
class DebugGui;
}

namespace Brevmoor::Common {

// Collects the platform log and, in a debug build, shows it in a window.
class SharedConsole final : public Engine::Component {
 public:
  using Log = Engine::Log::Line;

  // The app may run for days, so even a list that is not restricted ends somewhere.
  static constexpr std::size_t kMostLogs = 10'000;

  Engine::Key toggleKey = Engine::Key::BackQuote;
  bool shakeToOpen = true;
  float shakeAcceleration = 3;  // Squared multiples of gravity.
  bool restrictLogCount = false;
  std::size_t maxLogs = 1000;

  // Oldest first.
  const std::deque<Log>& Logs() const { return logs; }
  void ScrollToBottom() { scrollToBottom_ = true; }

 private:
  void OnEnable() override { Engine::Log::Written().Add(*this, &SharedConsole::Collect); }
  void OnDisable() override { Engine::Log::Written().RemoveAllOf(*this); }
  void OnFrame() override;

  void Collect(const Log& line);
  void DrawWindow(Engine::DebugGui& gui);
  void DrawLogs(Engine::DebugGui& gui);

  std::deque<Log> logs;
  bool visible = false;
  bool collapse = false;    // Hides a line that repeats the one before.
  Engine::Rect windowRect;  // Pixels.
  Engine::Vec2 screenSize_{0};
  bool scrollToBottom_ = false;
};

}  // namespace Brevmoor::Common

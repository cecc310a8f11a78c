#pragma once

#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace Engine {

// Announcements by name, such as "GameStarted", for whoever in the scenes cares.
class GameEvents : public Service<GameEvents> {
 public:
  static Event<>& Named(const std::string& name) { return Get().events_[name]; }
  static void Send(const std::string& name) { Named(name).Invoke(); }

 private:
  std::map<std::string, Event<>> events_;
};

}  // namespace Engine

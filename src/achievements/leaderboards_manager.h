#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/global.h"

namespace Brevmoor::VelkosPlus {

// What the player chose last in the leaderboard navigator, and the stored leaderboards option.
class LeaderboardsManager final : public Engine::Component {
 public:
  static constexpr const char* LOGIN_TO_LEADERBOARDS = "LoginToLeaderboards";

  // Empty until chosen. They outlive the screen, but are not stored.
  static inline Engine::Global<std::string> CategoryCode;
  static inline Engine::Global<std::string> SubcategoryCode;
  static inline Engine::Global<bool> LoginToLeaderboards;

  static void ToggleLeaderboards();

 private:
  void OnCreate() override;
};

}  // namespace Brevmoor::VelkosPlus

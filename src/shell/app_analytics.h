#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/global.h"
#include "engine/core/variable.h"

namespace Brevmoor::Common {

// Reports that the app was opened, and knows what every other event says about the app.
class AppAnalytics : public Engine::Component {
 public:
  static constexpr const char* APP = "App";
  static constexpr const char* PLATFORM = "Platform";
  static constexpr const char* CURRENT_PLATFORM = "Google";

  // Empty until the component has been created.
  static inline Engine::Global<std::string> AppName;

  Engine::Variable<std::string> appNameSO;

 private:
  void OnCreate() override;
};

class GameAnalytics {
 public:
  static constexpr const char* GAME = "Game";
  static constexpr const char* MODE = "Mode";

  static void SubmitGameOpen(const std::string& gameName);
};

}  // namespace Brevmoor::Common

#pragma once

#include <functional>
#include <string_view>

#include "engine/core/component.h"

namespace Brevmoor::Velkos {

// The game's only way to the platform's game service. Until the player is signed in, which a child never
// is, everything that is handed to it is dropped.
class GameServicesSystem : public Engine::Component {
 public:
  static inline Engine::Ref<GameServicesSystem> Instance;

  void Init();

  void ShowAchievementsUI();
  void ShowLeaderboardsUI();

  // The second name is for a service that knows the achievements by it; this one does not.
  void SetAchievement(std::string_view achievementName, std::string_view steamAchievementName,
                      const std::function<void(bool)>& callback = {});
  // `time` is seconds. The service gets the whole seconds, as milliseconds.
  void ReportTime(float time, std::string_view leaderboardName);
  void ReportScore(float score, std::string_view leaderboardName);

 private:
  void OnCreate() override;

  static bool isAvailable();
  // A report that the service refuses is not sent again.
  static void TimeSubmitCallback(bool /*success*/) {}
  static void ScoreSubmitCallback(bool /*success*/) {}
};

}  // namespace Brevmoor::Velkos

/*
 * Passes sign-in, achievements and scores on to the engine's game service. OnCreate readies the
 * service's runtime and Init asks for the sign-in; the other public calls each test isAvailable at
 * the moment they are made and keep nothing for later.
 */
#include "achievements/game_services_system.h"

#include "engine/services/game_service.h"
#include "engine/services/scenes.h"
#include "shell/player_age_system.h"

namespace Brevmoor::Velkos {

using namespace Engine;

void GameServicesSystem::OnCreate() {
  Instance = this;
  Owner().SetParent(Scenes::Get().Persistent());
  if (!GameService::Get().IsRuntimeInitialized()) GameService::Get().InitializeRuntime();
}

void GameServicesSystem::Init() {
  if (Common::PlayerAgeSystem::isNotChild()) GameService::Get().SignIn();
}

bool GameServicesSystem::isAvailable() { return GameService::Get().IsSignedIn(); }

void GameServicesSystem::ShowAchievementsUI() {
  if (isAvailable()) GameService::Get().AchievementsWanted.Invoke();
}

void GameServicesSystem::ShowLeaderboardsUI() {
  if (isAvailable()) GameService::Get().LeaderboardsWanted.Invoke();
}

void GameServicesSystem::SetAchievement(std::string_view achievementName,
                                        std::string_view /*steamAchievementName*/,
                                        const std::function<void(bool)>& callback) {
  // Without a sign-in the callback is not called, so a caller must not wait for it.
  if (isAvailable()) GameService::Get().Unlock(achievementName, callback);
}

void GameServicesSystem::ReportTime(float time, std::string_view leaderboardName) {
  // The cast drops the fraction before the multiplication: 83.9 becomes 83 and is sent as 83000.
  if (isAvailable())
    GameService::Get().Report(std::int64_t(time) * 1000, leaderboardName, TimeSubmitCallback);
}

void GameServicesSystem::ReportScore(float score, std::string_view leaderboardName) {
  if (isAvailable()) GameService::Get().Report(std::int64_t(score), leaderboardName, ScoreSubmitCallback);
}

}  // namespace Brevmoor::Velkos

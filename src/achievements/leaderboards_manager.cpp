/*
 * Keeps the leaderboards option in a shared global and in the settings store alike: OnCreate reads
 * the stored value, and a toggle writes the flipped one back.
 */
#include "achievements/leaderboards_manager.h"

#include "framework/settings_utils.h"

namespace Brevmoor::VelkosPlus {

using namespace Common;

void LeaderboardsManager::OnCreate() {
  SettingsUtils::InitToggle(LOGIN_TO_LEADERBOARDS, true);
  LoginToLeaderboards = SettingsUtils::GetToggle(LOGIN_TO_LEADERBOARDS);
}

void LeaderboardsManager::ToggleLeaderboards() {
  LoginToLeaderboards = !LoginToLeaderboards;
  SettingsUtils::SetToggle(LOGIN_TO_LEADERBOARDS, LoginToLeaderboards);
}

}  // namespace Brevmoor::VelkosPlus

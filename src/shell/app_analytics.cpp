/*
 * Sends the app-open and game-open events, both carrying the app's name and platform.
 */
#include "shell/app_analytics.h"

#include "engine/services/analytics.h"

namespace Brevmoor::Common {

using namespace Engine;

void AppAnalytics::OnCreate() {
  // Stored before the event is sent, as this event and later game events read the name from here.
  AppName = appNameSO.Value();
  Analytics::Send("AppOpen", {{APP, *AppName}, {PLATFORM, CURRENT_PLATFORM}});
}

void GameAnalytics::SubmitGameOpen(const std::string& gameName) {
  Analytics::Send("GameOpen", {{GAME, gameName},
                               {AppAnalytics::APP, *AppAnalytics::AppName},
                               {AppAnalytics::PLATFORM, AppAnalytics::CURRENT_PLATFORM}});
}

}  // namespace Brevmoor::Common

/*
 * Sends the events for an opened game and a started mode, both carrying the same description of
 * game, app and platform.
 */
#include "screens/velkos_analytics_system.h"

#include "engine/services/analytics.h"
#include "gameplay/velkos_game.h"
#include "shell/app_analytics.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

namespace {

// Reads the game instance and the app name unchecked, so both must be set before anything is
// submitted.
Analytics::Entries AboutTheGame() {
  return {{GameAnalytics::GAME, VelkosGame::Instance->VelkoName},
          {AppAnalytics::APP, *AppAnalytics::AppName},
          {AppAnalytics::PLATFORM, AppAnalytics::CURRENT_PLATFORM}};
}

}  // namespace

void VelkosAnalyticsSystem::SubmitGameOpen() {
  Analytics::Send("VelkoGameOpen", AboutTheGame());
  // The opening is reported a second time through the shared game analytics.
  GameAnalytics::SubmitGameOpen(VelkosGame::Instance->VelkoName);
}

void VelkosAnalyticsSystem::SubmitModeOpen(const char* mode) {
  Analytics::Entries entries = AboutTheGame();
  entries.emplace_back(GameAnalytics::MODE, mode);
  Analytics::Send("VelkoModeOpen", entries);
}

}  // namespace Brevmoor::Velkos

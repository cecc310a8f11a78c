#pragma once

#include "scenes/kit/node.h"

namespace Brevmoor::Velkos {

// The in-app achievements with their browser, the two leaderboard screens and the account screen. They open
// on the game events "OpenAchievementBrowser", "OpenLeaderboardNavigator", "OpenLeaderboardPanels" and
// "OpenAccount". Comes after the end screen, whose showing evaluates the achievements.
void BuildPlus(Engine::Object& systems, Common::Node ui);

void BuildAchievementBrowser(Engine::Object& systems, Common::Node ui);
void BuildLeaderboardNavigator(Engine::Object& systems, Common::Node ui);
void BuildLeaderboardPanels(Engine::Object& systems, Common::Node ui);
void BuildAccountScreen(Engine::Object& systems, Common::Node ui);

}  // namespace Brevmoor::Velkos

#include "scenes/plus/plus.h"

#include "achievements/velkos_plus_achievements.h"
#include "engine/ui/view.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using VelkosPlus::VelkosPlusAchievements;

void BuildPlus(Object& systems, Common::Node ui) {
  Object& plus = systems.AddChild("VelkosPlus");
  BuildAchievementBrowser(plus, ui);
  BuildLeaderboardNavigator(plus, ui);
  BuildLeaderboardPanels(plus, ui);
  BuildAccountScreen(plus, ui);

  // The end screen shows before the game's result is in the statistics, so the evaluation waits a moment.
  auto& achievements = *plus.GetInChildren<VelkosPlusAchievements>();
  for (View* view : ui.Object().GetAllInChildren<View>()) {
    if (view->Category != "VelkosEOG" || view->Name != "Back") continue;
    view->Showing.Add(achievements, [&achievements] {
      achievements.After(0, &VelkosPlusAchievements::SetAchievementsFromStats);
    });
  }
}

}  // namespace Brevmoor::Velkos

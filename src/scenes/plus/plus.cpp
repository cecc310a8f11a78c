#include "scenes/plus/plus.h"

#include "achievements/velkos_plus_achievements.h"
#include "engine/ui/view.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using VelkosPlus::VelkosPlusAchievements;

namespace {

// The end screen shows before the game's result is in the statistics. The end of that frame is late enough
// to see the result, and early enough for the flags to be saved together with it.
Routine EvaluateFinishedGame() {
  co_await EndOfFrame{};
  VelkosPlusAchievements::Instance->SetAchievementsFromStats();
}

}  // namespace

void BuildPlus(Object& systems, Common::Node ui) {
  Object& plus = systems.AddChild("VelkosPlus");
  BuildAchievementBrowser(plus, ui);
  BuildLeaderboardNavigator(plus, ui);
  BuildLeaderboardPanels(plus, ui);
  BuildAccountScreen(plus, ui);

  auto& achievements = *plus.GetInChildren<VelkosPlusAchievements>();
  for (View* view : ui.Object().GetAllInChildren<View>()) {
    if (view->Category != VelkosUI::VELKOS_EOG || view->Name != VelkosUI::BACK) continue;
    view->Showing.Add(achievements, [&achievements] { achievements.Start(EvaluateFinishedGame()); });
  }
}

}  // namespace Brevmoor::Velkos

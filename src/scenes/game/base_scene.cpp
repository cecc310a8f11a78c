#include "scenes/game/base_scene.h"

#include "achievements/velkos_achievements_system.h"
#include "scenes/game/developer.h"
#include "scenes/game/end_screen.h"
#include "scenes/game/game_data.h"
#include "scenes/game/hud.h"
#include "scenes/game/menus.h"
#include "scenes/game/records.h"
#include "scenes/game/world.h"
#include "scenes/kit/node.h"
#include "scenes/plus/plus.h"

namespace Brevmoor::Velkos {

// Components are created in the order in which they are added, and later views stand in front.
void BuildBaseScene(Engine::Object& scene) {
  Engine::Object& systems = scene.AddChild("Systems");
  const Common::Node ui = Common::Node::Canvas(scene, "GameCanvas", 100);

  const Common::Node hud = ui.Group("HUD");
  BuildHud(systems, hud);
  BuildWorld(systems);
  BuildRecords(systems);
  systems.AddChild("VelkosAchievementsSystem").Add<VelkosAchievementsSystem>();

  BuildMenus(systems, ui, hud);
  BuildEndScreen(systems, ui);
  BuildGameData(systems, ui);
  BuildDeveloper(systems, ui);
  // These cover the developer button, so that no tool can bring up something behind them.
  BuildPlus(systems, ui);
}

}  // namespace Brevmoor::Velkos

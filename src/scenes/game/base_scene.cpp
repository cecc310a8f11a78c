#include "scenes/game/base_scene.h"

#include "achievements/velkos_achievements_system.h"
#include "scenes/game/records.h"
#include "scenes/game/world.h"
#include "scenes/kit/node.h"

namespace Brevmoor::Velkos {

// Components are created in the order in which they are added, and later views stand in front.
void BuildBaseScene(Engine::Object& scene) {
  Engine::Object& systems = scene.AddChild("Systems");
  [[maybe_unused]] const Common::Node ui = Common::Node::Canvas(scene, "GameCanvas", 100);

  // The head-up display comes before the world.

  BuildWorld(systems);
  BuildRecords(systems);
  systems.AddChild("VelkosAchievementsSystem").Add<VelkosAchievementsSystem>();

  // Then the veil with the menus, the end screen, the game data, the in-app screens, the developer button.
}

}  // namespace Brevmoor::Velkos

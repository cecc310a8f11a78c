/*
 * Hangs two objects under the systems object: one carries the meta game system alone, the other
 * the stats system followed by the events, the stats and the second events component.
 */
#include "scenes/game/records.h"

#include "records/velkos_events.h"
#include "records/velkos_meta_game_system.h"
#include "records/velkos_plus_stats.h"
#include "records/velkos_stats_system.h"

namespace Brevmoor::Velkos {

void BuildRecords(Engine::Object& systems) {
  systems.AddChild("MetaGame").Add<VelkosMetaGameSystem>();

  Engine::Object& statistics = systems.AddChild("Statistics");
  statistics.Add<VelkosStatsSystem>();
  statistics.Add<VelkosPlus::VelkosEvents>();
  statistics.Add<VelkosPlus::VelkosPlusStats>();
  statistics.Add<VelkosPlus::VelkosPlusEvents>();
}

}  // namespace Brevmoor::Velkos

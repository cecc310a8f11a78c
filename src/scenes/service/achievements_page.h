#pragma once

#include <string>

#include "scenes/kit/node.h"

namespace Brevmoor::Velkos {

// An achievement's icon on a disc.
Common::Node AddMedal(Common::Node parent, const std::string& icon, bool unlocked, float size);
// Fills a column with every achievement, as the game service knows it now.
void BuildAchievementsPage(Common::Node page);

}  // namespace Brevmoor::Velkos

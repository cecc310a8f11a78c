#pragma once

#include "scenes/kit/node.h"

namespace Brevmoor::Velkos {

// Fills a column with the boards of one mode at a time, and the controls that choose the mode.
void BuildLeaderboardsPage(Common::Node page);

}  // namespace Brevmoor::Velkos

#pragma once

#include <functional>
#include <string>

#include "achievements/leaderboards/leaderboard_view.h"
#include "scenes/kit/node.h"
#include "scenes/plus/topics.h"

// What the four in-app screens are made of. The components of three of them know each object only once, so
// those have one layout, whose grids take as many columns as the window has room for.
namespace Brevmoor::Velkos::PlusParts {

using Common::Node;

// A closed, opaque screen that opens on a game event. Few players ever see one, so `build` waits for the
// first opening; it answers with what is to be done at each opening.
void Screen(Node ui, const std::string& event, std::function<Engine::Action(Node screen)> build);
// The screen's title bar with Back; answers with the column under it, which centres what it holds.
Node Page(Node screen, Engine::Text title, Engine::Action back);
// Makes the node fade in whenever it becomes active.
Node Fading(Node node);

// Places its children in equal cells that are at least `cellWidth` wide.
Node Grid(Node parent, float cellWidth, float cellHeight);
Node TileGrid(Node parent);
// A button for a tile grid.
Node Tile(Node grid, const Topic& topic);

// A line of a column in which one heading shows at a time, or several side by side.
Node HeadingLine(Node column);
// A hidden heading.
Node Heading(Node line, const Topic& topic);

// One of a row of buttons of which one is marked as chosen.
VelkosPlus::LeaderboardViewTimeRangeButtonList Tab(Node row, Engine::Text caption, Engine::Action press);

struct ScoreTitles {
  Engine::Ref<Engine::Label> Friends, Overall;
};
// The friends' and the overall ten, empty, in the rest of the column.
ScoreTitles ScoreLists(Node column, VelkosPlus::LeaderboardViewScoreListingsList& scores);

}  // namespace Brevmoor::Velkos::PlusParts

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Brevmoor::VelkosPlus {

enum class StatTimeRange;

struct AchievementRow {
  enum class Measure { Levels, Matches, Playtime, Points, Clears, Plays, Wins };

  std::string Id;  // Category, goal and time range, as in "SpClassic_2Clears_Td".
  std::string_view Category;
  Measure Counts;
  float Goal;  // Seconds, for a play time.
  StatTimeRange Range;
};

// Every in-app achievement. A flag is stored under its row's index, so no row may ever move: new ones go
// at the very end.
const std::vector<AchievementRow>& AchievementTable();

}  // namespace Brevmoor::VelkosPlus

#pragma once

#include <string>
#include <vector>

#include "engine/services/text.h"

// How the game's achievements and leaderboards are registered with the game service.
namespace Brevmoor::Velkos::ServiceCatalogue {

struct Achievement {
  std::string Key;
  std::string Icon;
  Engine::Text Name, Description;
};

enum class Measure { FastestTime, LongestTime, Points, Matches };

struct Board {
  std::string Name;
  Measure Of;
};

struct Mode {
  Engine::Term Name;
  std::vector<Board> Boards;
};

const std::vector<Achievement>& Achievements();
// The modes that have leaderboards.
const std::vector<Mode>& Modes();

}  // namespace Brevmoor::Velkos::ServiceCatalogue

#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/services/store.h"
#include "records/velkos_stats_system.h"

// What a player's device holds about play. Saved games rely on every key, so each is spelled out here
// and not formed as the game forms it.
namespace Testing::SavedPlay {

using StatsSystem = Brevmoor::Velkos::VelkosStatsSystem;
using Values = std::map<std::string, Engine::Store::Value, std::less<>>;

// The texts are lists of words.
struct Mode {
  std::string Name;
  std::vector<std::string> Buttons;  // From "Play" on; none when no menu starts the mode.
  std::string RecordKeys, ListKeys;
  std::string Stems, FamilyStems;  // Statistics keys without their time range.
  void (StatsSystem::*Finish)();
  void (StatsSystem::*Abandon)();
  std::optional<int> Xp;
  std::string Events;  // Of a finished game, after the overall totals.
  std::string Boards, Achievements;

  friend void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.Name; }
};
const std::vector<Mode>& Modes();

struct Result {
  float Time = 0;  // Seconds.
  int Score = 0;
  int Matches = 0;
};

std::vector<std::string> Words(const std::string& text);
// The stored form of a list of 100 that begins with `fields`.
std::string ListText(const std::vector<std::string>& fields, const std::string& empty);

Values Preferences();
Values ChangedSince(const Values& before);
// The statistics keys that one game changes in a new store.
Values StatisticsOfFirstGame(const Mode& mode, const Result& game, bool finished);

}  // namespace Testing::SavedPlay

#pragma once

#include "records/velkos_plus_stats.h"
#include "records/velkos_stats_system.h"

// For source files that pick things by time range.
namespace Brevmoor::VelkosPlus {

// Any range that is neither today nor this month counts as all time.
template <class T>
T& InRange(StatTimeRange range, T& today, T& thisMonth, T& allTime) {
  return range == StatTimeRange::Today ? today : range == StatTimeRange::ThisMonth ? thisMonth : allTime;
}

// Marks the range's button as the chosen one of the three.
template <class Button>
void MarkRangeButton(StatTimeRange range, Button& today, Button& thisMonth, Button& allTime) {
  const Button& chosen = InRange(range, today, thisMonth, allTime);
  for (Button* button : {&today, &thisMonth, &allTime}) button->Mark(button == &chosen);
}

inline const Velkos::VelkosStatsList& StatsIn(StatTimeRange range) {
  const auto& stats = *Velkos::VelkosStatsSystem::Instance;
  return InRange(range, stats.Today, stats.ThisMonth, stats.AllTime);
}

inline int PlayerLevelIn(StatTimeRange range) {
  const auto& stats = *VelkosPlusStats::Instance;
  return InRange(range, stats.PlayerLevel_Today, stats.PlayerLevel_ThisMonth, stats.PlayerLevel_AllTime);
}

}  // namespace Brevmoor::VelkosPlus

#pragma once

namespace Brevmoor::Velkos {

class VelkosAchievementsSystem;
class VelkosGameDataView;
class VelkosMetaGameSystem;
class VelkosStatsSystem;

// A mode's all-time record. A time that is not above 0 is no record.
struct ModeRecord {
  float Time = -1;  // Seconds.
  int Score = 0;    // Points or, in a timed mode, matches.
};

// Where a mode's games are reported and kept. What a mode does not keep is null.
// The descriptors are in mode_table.cpp.
struct ModeDescriptor {
  void (*ReportStart)() = nullptr;
  void (VelkosAchievementsSystem::*StartAchievement)() = nullptr;
  void (VelkosAchievementsSystem::*EndAchievement)() = nullptr;

  ModeRecord (*Record)() = [] { return ModeRecord{}; };
  void (VelkosMetaGameSystem::*Compare)() = nullptr;
  void (VelkosMetaGameSystem::*SaveTime)() = nullptr;
  void (VelkosMetaGameSystem::*SaveScore)() = nullptr;
  void (VelkosMetaGameSystem::*List)() = nullptr;
  void (VelkosGameDataView::*ShowData)() = nullptr;

  void (VelkosStatsSystem::*CountResult)() = nullptr;
  void (VelkosStatsSystem::*CountAbandoned)() = nullptr;
};

}  // namespace Brevmoor::Velkos

#pragma once

#include <string>

#include "records/velkos_plus_stats_and_events_base.h"

namespace Brevmoor::VelkosPlus {

// The base of the components that keep statistics.
class VelkosPlusStatsBase : public VelkosPlusStatsAndEventsBase {
 public:
  // A key that is absent is created as the integer 0, for a float too, and reads as 0.
  static void LoadStat_Local(int& stat, const std::string& key);
  static void LoadStat_Local(float& stat, const std::string& key);
  static void ResetStat(int& stat, const std::string& key);
  static void ResetStat(float& stat, const std::string& key);

  // These queue a statistic.
  static void AddTotalStat(std::string key, float value);
  static void AddTotalTimeStat(std::string key, float seconds);
  static void AddBestStat(std::string key, float value);
  static void AddBestTimeStat(std::string key, float seconds);

  // Does nothing unless an account is signed in.
  void SubmitStats();
  Engine::Routine DoSubmitStats();
};

}  // namespace Brevmoor::VelkosPlus

#pragma once

#include "records/velkos_plus_stats_base.h"

namespace Brevmoor::VelkosPlus {

struct VelkosPlusStatsList {
  float Xp = 0;  // Experience points.
};

// The player's experience and levels. The game awards no experience, so all of them read 0.
class VelkosPlusStats final : public VelkosPlusStatsBase {
 public:
  static inline Engine::Ref<VelkosPlusStats> Instance;

  VelkosPlusStatsList Today, ThisMonth, AllTime, Yesterday, LastMonth;
  int PlayerLevel_Today = 0;
  int PlayerLevel_ThisMonth = 0;
  int PlayerLevel_AllTime = 0;

  // Adds the experience of the last game result.
  void SubmitXp();
  void SetPlayerLevels();

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace Brevmoor::VelkosPlus

/*
 * Adds earned experience to the running totals, saves them in the settings and derives the
 * player's levels from them.
 */
#include "records/velkos_plus_stats.h"

#include <fmt/core.h>

#include "framework/editor_debug.h"
#include "framework/settings_utils.h"

namespace Brevmoor::VelkosPlus {
namespace {

using namespace Common;

constexpr float kXpPerLevel = 1000;

// 2500 points give 2.5, cut to 2, so level 3; 0 points give level 1.
int LevelOf(const VelkosPlusStatsList& range) { return static_cast<int>(range.Xp / kXpPerLevel) + 1; }

}  // namespace

// Does not clear xpToSubmit, so a second call before PostSubmitEvents adds the same amount again.
// The levels change only in SetPlayerLevels.
void VelkosPlusStats::SubmitXp() {
  const auto xp = static_cast<float>(*xpToSubmit);
  ThisMonth.Xp += xp;
  SettingsUtils::SetFloat("VePlTtalXpTM", ThisMonth.Xp);
  AllTime.Xp += xp;
  SettingsUtils::SetFloat("VePlTtalXpAT", AllTime.Xp);
}

void VelkosPlusStats::SetPlayerLevels() {
  PlayerLevel_Today = LevelOf(Today);
  PlayerLevel_ThisMonth = LevelOf(ThisMonth);
  PlayerLevel_AllTime = LevelOf(AllTime);
  EditorDebug::Log(fmt::format("Player levels. Today: {} This month: {} All time: {}", PlayerLevel_Today,
                               PlayerLevel_ThisMonth, PlayerLevel_AllTime));
}

}  // namespace Brevmoor::VelkosPlus

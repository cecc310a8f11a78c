/*
 * Keeps an unlocked flag for each row of the achievement table, in memory and in the settings, and
 * sets flags by measuring statistics against the rows' goals. A row's index ties everything
 * together: it is the achievement's number, its place in Entries and AchievementName, and part of
 * its settings key. Evaluation only ever sets flags; resetting is what clears them.
 */
#include "achievements/velkos_plus_achievements.h"

#include <algorithm>

#include "achievements/time_ranges.h"
#include "framework/settings_utils.h"
#include "framework/shared_pop_ups.h"
#include "records/velkos_plus_utils.h"

namespace Brevmoor::VelkosPlus {

using namespace Engine;
using namespace Common;

namespace {

constexpr int kKeysPerPhysicsStep = 100;  // All at once would be a hitch while the content opens.

// Number 7 is stored as "ACH_7". Moving or inserting rows in the table would therefore attach
// saved unlocks to different achievements.
std::string KeyOf(int achievementNum) {
  return VelkosPlusAchievements::ACH_PREFIX + std::to_string(achievementNum);
}

// What a row of one of the evaluated categories is measured against.
float StatisticOf(const AchievementRow& row) {
  using Measure = AchievementRow::Measure;
  // The level does not come from the statistics list, so it is answered before that is fetched.
  if (row.Counts == Measure::Levels) return static_cast<float>(PlayerLevelIn(row.Range));

  const Velkos::VelkosStatsList& stats = StatsIn(row.Range);
  const bool classic = row.Category == "SpClassic", attack = row.Category == "SpCubeAttack";
  switch (row.Counts) {
    case Measure::Clears: return static_cast<float>(stats.SpClassic.Clears);
    case Measure::Matches: return attack ? stats.SpCubeAttack.Matches : stats.Totals.Matches;
    case Measure::Playtime:
      return classic  ? stats.SpClassic.Playtime
             : attack ? stats.SpCubeAttack.Playtime
                      : stats.Totals.Playtime;
    case Measure::Points:
      return classic ? stats.SpClassic.Points : attack ? stats.SpCubeAttack.Points : stats.Totals.Points;
    // A row with another measure stays locked as long as its goal is above 0.
    default: return 0;
  }
}

}  // namespace

VelkosPlusAchievements::VelkosPlusAchievements() {
  AchievementName.reserve(NUM_TOTAL_ACHIEVEMENTS);
  for (const AchievementRow& row : AchievementTable()) AchievementName.push_back(row.Id);
}

void VelkosPlusAchievements::OnCreate() {
  // Set before the routine starts, because Start runs the first batch at once.
  Instance = this;
  Start(LoadLocalAchievements());
}

Routine VelkosPlusAchievements::LoadLocalAchievements() {
  return VisitInBatches(&VelkosPlusAchievements::LoadLocalAchievement);
}

Routine VelkosPlusAchievements::ResetLocalAchievements() {
  return VisitInBatches(&VelkosPlusAchievements::ResetLocalAchievement);
}

Routine VelkosPlusAchievements::VisitInBatches(void (VelkosPlusAchievements::*visit)(int)) {
  for (int achievementNum = 0; achievementNum < NUM_TOTAL_ACHIEVEMENTS; ++achievementNum) {
    (this->*visit)(achievementNum);
    // With 1894 entries this waits 18 times, and the wait after the loop follows the last 94. That
    // makes 19 physics steps, or about 0.38 seconds at 0.02 each.
    if ((achievementNum + 1) % kKeysPerPhysicsStep == 0) co_await PhysicsStep{};
  }
  co_await PhysicsStep{};
}

void VelkosPlusAchievements::LoadLocalAchievement(int achievementNum) {
  const std::string key = KeyOf(achievementNum);
  VelkosPlusUtils::CreateKeyIfMissing_Int(key);
  // Anything other than 1 counts as locked.
  Entries[achievementNum] = SettingsUtils::GetInt(key) == 1;
}

void VelkosPlusAchievements::ResetLocalAchievement(int achievementNum) {
  SettingsUtils::SetInt(KeyOf(achievementNum), 0);
  Entries[achievementNum] = false;
}

void VelkosPlusAchievements::AchieveAchievement(int achievementNum, bool showPopUp) {
  // The range is tested first, so that Entries is never read outside its bounds. A flag that is
  // already set ends the call, which prevents a second toast.
  if (achievementNum < 0 || achievementNum >= NUM_TOTAL_ACHIEVEMENTS || Entries[achievementNum]) return;
  Entries[achievementNum] = true;
  SettingsUtils::SetInt(KeyOf(achievementNum), 1);
  if (showPopUp && SharedPopUps::Instance) {
    SharedPopUps::Instance->AddPopUp(achievementNum, SharedPopUp::Type::Achievements,
                                     AchievementName[achievementNum]);
  }
}

Routine VelkosPlusAchievements::SetAchievementsFromStatsOnceLoaded() {
  // A reference, so that the loop sees the state change; a copy would keep it waiting for ever.
  const StatLoadState& state = VelkosPlusStatsAndEventsBase::CurrentStatLoadState;
  while (state == StatLoadState::NotLoaded) co_await Seconds{1};
  if (state == StatLoadState::Loaded) SetAchievementsFromStats();
}

void VelkosPlusAchievements::SetAchievementsFromStats() {
  SetAchievements_LevelAndTotals(false);
  SetAchievements_SpClassic(false);
  SetAchievements_CubeAttack(false);
}

void VelkosPlusAchievements::SetAchievements_LevelAndTotals(bool showPopUp) {
  SetAchievements_Levels(showPopUp);
  SetAchievements_Matches(showPopUp);
  SetAchievements_Time(showPopUp);
  SetAchievements_Points(showPopUp);
}

// Relies on the rows of a category standing together in the table, as the walk ends at the first
// row of another. An unknown category finds no row and does nothing. Goals may come in any order,
// and reaching one exactly is enough.
void VelkosPlusAchievements::Evaluate(std::string_view category, bool showPopUp) {
  const std::vector<AchievementRow>& table = AchievementTable();
  const auto first = std::ranges::find(table, category, &AchievementRow::Category);
  for (auto row = first; row != table.end() && row->Category == category; ++row) {
    if (StatisticOf(*row) >= row->Goal) AchieveAchievement(static_cast<int>(row - table.begin()), showPopUp);
  }
}

}  // namespace Brevmoor::VelkosPlus

/*
 * Turns the choice of a category and then of a statistic into visible headers and buttons and into
 * two codes in LeaderboardsManager. Choosing a category shows the buttons that its row in
 * kCategories lists and stores its code; choosing a statistic stores the second code and loads
 * this month's scores. The leaderboard's full code is built from both, so the category has to come
 * first. The tables name screen objects by pointer to member, which lets one row address the same
 * entry in several lists.
 */
#include "achievements/leaderboards/velkos_leaderboards_system.h"

#include <algorithm>
#include <span>

#include "achievements/leaderboards_manager.h"
#include "records/velkos_plus_stats_and_events_base.h"

namespace Brevmoor::VelkosPlus {
namespace {

using Codes = VelkosPlusStatsAndEventsBase;
using List = VelkosLeaderboardsCategoryList;
using Stat = VelkosLeaderboardsSubcategoryList;

struct StatRow {
  Stat::Field Field;
  const char* Code;
};

// Every member of the subcategory list has a row here. Hiding the headers and buttons and looking
// up a code go through this table, so a new statistic needs its row too.
constexpr StatRow kStats[] = {
    {&Stat::Clears, Codes::CLEARS_CODE},
    {&Stat::Played, Codes::PLAYED_CODE},
    {&Stat::Matches, Codes::MATCHES_CODE},
    {&Stat::Playtime, Codes::PLAYTIME_CODE},
    {&Stat::Points, Codes::POINTS_CODE},
    {&Stat::BestMatches, Codes::BEST_MATCHES_CODE},
    {&Stat::BestTime, Codes::BEST_TIME_CODE},
    {&Stat::BestScore, Codes::BEST_SCORE_CODE},
    {&Stat::Won, Codes::WON_CODE},
};

constexpr Stat::Field kTotalsSet[] = {&Stat::Matches, &Stat::Playtime, &Stat::Points};
// Shared by the classic, stationary, poker and co-op modes and by the eight single rotate
// directions.
constexpr Stat::Field kClassicSet[] = {&Stat::Clears, &Stat::Playtime, &Stat::Points, &Stat::BestTime,
                                       &Stat::BestScore};
constexpr Stat::Field kCubeAttackSet[] = {&Stat::Matches,     &Stat::Playtime, &Stat::Points,
                                          &Stat::BestMatches, &Stat::BestTime, &Stat::BestScore};
constexpr Stat::Field kRotateFamilySet[] = {&Stat::Clears, &Stat::Playtime, &Stat::Points};
constexpr Stat::Field kTimeLimitSet[] = {&Stat::Clears, &Stat::Matches, &Stat::BestMatches};
constexpr Stat::Field kMatchesSet[] = {&Stat::Clears, &Stat::Playtime, &Stat::BestTime};
constexpr Stat::Field kFamilySet[] = {&Stat::Matches, &Stat::Playtime};
constexpr Stat::Field kPuzzlesSet[] = {&Stat::Clears};
constexpr Stat::Field kVersusSet[] = {&Stat::Played, &Stat::Playtime, &Stat::Won};

// Field picks the category's object in both header lists. Stats only points at one of the arrays
// above, which exist for the whole run, so the row owns nothing.
struct CategoryRow {
  List::Field Field;
  const char* Code;
  std::span<const Stat::Field> Stats;
};

// The 10-minute mode has no leaderboards here.
constexpr CategoryRow kCategories[] = {
    {&List::Totals, Codes::TOTAL_CODE, kTotalsSet},
    {&List::SpClassic, Codes::SP_CLASSIC_CODE, kClassicSet},
    {&List::SpCubeAttack, Codes::SP_CUBE_ATTACK_CODE, kCubeAttackSet},
    {&List::SpStationary, Codes::SP_STATIONARY_CODE, kClassicSet},
    {&List::SpRotateModes, Codes::SP_ROTATE_CODE, kRotateFamilySet},
    {&List::SpRotateUpLeft, Codes::SP_ROTATE_UP_LEFT_CODE, kClassicSet},
    {&List::SpRotateUp, Codes::SP_ROTATE_UP_CODE, kClassicSet},
    {&List::SpRotateUpRight, Codes::SP_ROTATE_UP_RIGHT_CODE, kClassicSet},
    {&List::SpRotateLeft, Codes::SP_ROTATE_LEFT_CODE, kClassicSet},
    {&List::SpRotateRight, Codes::SP_ROTATE_RIGHT_CODE, kClassicSet},
    {&List::SpRotateDownLeft, Codes::SP_ROTATE_DOWN_LEFT_CODE, kClassicSet},
    {&List::SpRotateDown, Codes::SP_ROTATE_DOWN_CODE, kClassicSet},
    {&List::SpRotateDownRight, Codes::SP_ROTATE_DOWN_RIGHT_CODE, kClassicSet},
    {&List::SpTimeLimitModes, Codes::SP_TIME_LIMIT_CODE, kFamilySet},
    {&List::Sp1Minute, Codes::SP_1_MINUTE_CODE, kTimeLimitSet},
    {&List::Sp2Minutes, Codes::SP_2_MINUTES_CODE, kTimeLimitSet},
    {&List::Sp5Minutes, Codes::SP_5_MINUTES_CODE, kTimeLimitSet},
    {&List::SpMatchesModes, Codes::SP_MATCHES_CODE, kFamilySet},
    {&List::Sp20Matches, Codes::SP_20_MATCHES_CODE, kMatchesSet},
    {&List::Sp50Matches, Codes::SP_50_MATCHES_CODE, kMatchesSet},
    {&List::Sp100Matches, Codes::SP_100_MATCHES_CODE, kMatchesSet},
    {&List::SpPoker, Codes::SP_POKER_CODE, kClassicSet},
    {&List::SpPuzzles, Codes::SP_PUZZLES_CODE, kPuzzlesSet},
    {&List::CoOpClassic, Codes::CO_OP_CLASSIC_CODE, kClassicSet},
    {&List::VsClassic, Codes::VS_CLASSIC_MODE_CODE, kVersusSet},
};

}  // namespace

void VelkosLeaderboardsSystem::HideHeaders() {
  for (const CategoryRow& row : kCategories) {
    (CategoryHeader.*row.Field)->SetActive(false);
    (LeaderboardHeader.Category.*row.Field)->SetActive(false);
  }
  for (const StatRow& row : kStats) (LeaderboardHeader.Subcategory.*row.Field)->SetActive(false);
}

void VelkosLeaderboardsSystem::Select(Category::Field category) {
  // Counts on the category having its row in kCategories, as each member of the list has.
  const CategoryRow& chosen = *std::ranges::find(kCategories, category, &CategoryRow::Field);

  // Turns off the previous category's buttons first: going from cube attack, with six, to puzzles
  // leaves Clears alone.
  for (const StatRow& row : kStats) (SubcategoryButtonRoot.*row.Field)->SetActive(false);
  // The puzzles alone leave the headers as they find them.
  if (category != &Category::SpPuzzles) HideHeaders();
  for (Stat::Field stat : chosen.Stats) (SubcategoryButtonRoot.*stat)->SetActive(true);
  LeaderboardsManager::CategoryCode = chosen.Code;
  (CategoryHeader.*category)->SetActive(true);
  (LeaderboardHeader.Category.*category)->SetActive(true);
}

void VelkosLeaderboardsSystem::Select(Subcategory::Field subcategory) {
  // Stored before the load below, which reads it to build the leaderboard's code.
  LeaderboardsManager::SubcategoryCode = std::ranges::find(kStats, subcategory, &StatRow::Field)->Code;
  VelkosPlusLeaderboardView::Instance->LoadScoresThisMonth();
  (LeaderboardHeader.Subcategory.*subcategory)->SetActive(true);
}

void VelkosLeaderboardsSystem::OnSelectedButtonBackToSubcategories() {
  // Finds the category by the code stored at its selection and selects it again, which brings its
  // statistic buttons back. A code that matches no row changes nothing.
  for (const CategoryRow& row : kCategories) {
    if (*LeaderboardsManager::CategoryCode == row.Code) return Select(row.Field);
  }
}

}  // namespace Brevmoor::VelkosPlus

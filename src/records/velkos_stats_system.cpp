/*
 * Turns a game's matches, score and play time into stored statistics, queued events and
 * leaderboard reports. `CountResult` and `CountAbandoned` look up the mode's row, and the helpers
 * take the numbers straight from `VelkosGame::Instance`, which must still hold them;
 * `PostSubmitEvents` later sets them to zero. `Find` joins a record with a time range and yields
 * fields in memory with their keys in the store, and `Keep` writes both. Sums grow from the fields
 * in memory, so `OnCreate` has to run before the first game is counted.
 */
#include "records/velkos_stats_system.h"

#include <array>
#include <limits>

#include "achievements/game_services_system.h"
#include "framework/settings_utils.h"
#include "gameplay/velkos_game.h"
#include "records/stats_table.h"
#include "records/velkos_events.h"
#include "screens/velkos_hud.h"

namespace Brevmoor::Velkos {
namespace {

using namespace StatsTable;
using namespace Common;
using VelkosPlus::VelkosEvents;
using System = VelkosStatsSystem;

// `List` and `Code` must name the same range: `Find` hands them on together, and a mixed pair
// would put one range's numbers under another's key.
struct Range {
  VelkosStatsList System::*List;
  const char* Code;
};
constexpr Range kToday{&System::Today, System::TODAY_CODE};
constexpr Range kThisMonth{&System::ThisMonth, System::THIS_MONTH_CODE};
constexpr Range kAllTime{&System::AllTime, System::ALL_TIME_CODE};
constexpr Range kYesterday{&System::Yesterday, System::YESTERDAY_CODE};
constexpr Range kLastMonth{&System::LastMonth, System::LAST_MONTH_CODE};

constexpr std::array kAllRanges{kToday, kThisMonth, kAllTime, kYesterday, kLastMonth};
constexpr std::array kOverallRanges{kToday, kThisMonth, kAllTime};
constexpr std::array kModeRanges{kThisMonth, kAllTime};

Stats Find(System& system, const Record& record, Range range) {
  return record.In(system.*range.List, range.Code);
}

void ForEveryStat(System& system, auto step) {
  for (Range range : kAllRanges) {
    for (const Record& record : AllRecords()) Find(system, record, range).ForEach(step);
  }
}

// The store and the memory always change together.
void Keep(const Stat<int>& stat, int value) { SettingsUtils::SetInt(stat.Key, *stat.Field = value); }
// The assignment's own value goes to the store, so one expression fills both. `Field` must not be
// null here.
void Keep(const Stat<float>& stat, float value) { SettingsUtils::SetFloat(stat.Key, *stat.Field = value); }

// A null `Field` means that the record has no such sum. Near the limit a small amount is lost:
// 16777216 + 1 is again 16777216 in a float.
void AddIfKept(const Stat<float>& sum, int amount) {
  if (sum.Field) Keep(sum, *sum.Field + float(amount));
}

// A damaged store can hold a count that has no successor.
void CountIfKept(const Stat<int>& count) {
  // Stays at the largest int, because adding 1 there would be signed overflow, which is undefined.
  if (count.Field && *count.Field < std::numeric_limits<int>::max()) Keep(count, *count.Field + 1);
}

void UpdateVelkosOverallTotals(System& system) {
  const VelkosGame& game = *VelkosGame::Instance;
  for (Range range : kOverallRanges) {
    const Stats totals = Find(system, kOverallTotals, range);
    AddIfKept(totals.Matches, game.NumMatches);
    if (game.Score != 0) AddIfKept(totals.Points, game.Score);
  }
}

enum class Ending { Finished, Abandoned };

// Matches and points count whether the game was finished or left; only a finished one raises
// `Clears` or `Played`, whichever the record keeps. Leaving after 12 matches and 300 points adds
// 12 and 300, but no clear.
void UpdateModeTotals(System& system, const Record& record, Ending ending) {
  const VelkosGame& game = *VelkosGame::Instance;
  for (Range range : kModeRanges) {
    const Stats stats = Find(system, record, range);
    AddIfKept(stats.Matches, game.NumMatches);
    AddIfKept(stats.Points, game.Score);
    if (ending == Ending::Abandoned) continue;
    CountIfKept(stats.Clears);
    CountIfKept(stats.Played);
  }
}

void UpdateTotals(System& system, const Row& row, Ending ending) {
  UpdateVelkosOverallTotals(system);
  if (row.Shared) UpdateModeTotals(system, row.Shared->Totals, ending);
  UpdateModeTotals(system, row.Own, ending);
}

// A tie keeps the old best.
void UpdateBests(System& system, const Row& row) {
  const VelkosGame& game = *VelkosGame::Instance;
  for (Range range : kModeRanges) {
    const Stats stats = Find(system, row.Own, range);
    // Only the all-time range may change the HUD; otherwise a best of this month could replace a
    // better all-time one on screen.
    const HudRecord hud = range.List == kAllTime.List ? row.Hud : HudRecord::None;

    // The bit is tested first because `Field` is followed without a null test: a row may set a bit
    // only if its own record keeps that best.
    if (row.Bests & kMostMatches && *stats.BestMatches.Field < game.NumMatches) {
      if (hud == HudRecord::Matches) {
        VelkosHUD::Instance->SetSingleplayerRecordNumMatchesValTexts(std::to_string(game.NumMatches));
      }
      Keep(stats.BestMatches, game.NumMatches);
    }
    if (row.Bests & (kShortestTime | kLongestTime)) {
      const float best = *stats.BestTime.Field;
      // The first test lets the first game in; without it no shortest time could ever beat 0. For
      // the shortest, 0 becomes 42, then 40 replaces 42 and 45 changes nothing; for the longest,
      // 45 would replace 42.
      if (best <= 0 || (row.Bests & kLongestTime ? best < game.Playtime : best > game.Playtime)) {
        if (hud == HudRecord::CoOpTime) {
          VelkosHUD::Instance->SetCoOpRecordPlayTimeValTexts(
              VelkosGame::ReturnFormattedTimePlayed(game.Playtime));
        }
        Keep(stats.BestTime, game.Playtime);
      }
    }
    if (row.Bests & kHighestScore && *stats.BestScore.Field < game.Score) Keep(stats.BestScore, game.Score);
  }
}

void QueueEvents(const Row& row, Ending ending) {
  const bool finished = ending == Ending::Finished;
  VelkosEvents& events = *VelkosEvents::instance;
  System::ResetEventsToSubmit();
  events.AddTotals();
  // The parentheses are needed, as a call binds tighter than `.*`.
  if (row.Shared) (events.*(finished ? row.Shared->FinishedEvent : row.Shared->AbandonedEvent))();
  (events.*row.TotalsEvent)();
  if (finished) (events.*row.ResultEvent)();
}

// Every finished game is reported, best or not: which ones to keep is the service's business.
void ReportToLeaderboards(const Row& row) {
  GameServicesSystem* services = GameServicesSystem::Instance;
  if (!services) return;
  const VelkosGame& game = *VelkosGame::Instance;
  if (row.TimeBoard) services->ReportTime(game.Playtime, row.TimeBoard);
  if (row.ScoreBoard) services->ReportScore(float(game.Score), row.ScoreBoard);
  if (row.MatchesBoard) services->ReportScore(float(game.NumMatches), row.MatchesBoard);
}

}  // namespace

void VelkosStatsSystem::OnCreate() {
  Instance = this;
  ForEveryStat(*this, [](auto& stat, const std::string& key) { LoadStat_Local(stat, key); });
}

void VelkosStatsSystem::ResetVelkosLocalStats() {
  ForEveryStat(*this, [](auto& stat, const std::string& key) { ResetStat(stat, key); });

  // The HUD holds finished texts, not the fields, so its record texts are set here one by one.
  const std::string noTime = VelkosGame::ReturnFormattedTimePlayed(0);
  VelkosHUD& hud = *VelkosHUD::Instance;
  hud.SetSingleplayerRecordPlayTimeValTexts(noTime);
  hud.SetSingleplayerRecordScoreValTexts("0");
  hud.SetSingleplayerRecordNumMatchesValTexts("0");
  hud.SetCoOpRecordPlayTimeValTexts(noTime);
  hud.SetCoOpRecordScoreValTexts("0");
}

void VelkosStatsSystem::CountResult(Mode mode) {
  const Row& row = RowOf(mode);
  UpdateTotals(*this, row, Ending::Finished);
  UpdateBests(*this, row);
  VelkosGame::Instance->ResultWasCounted = true;
  if (row.Xp) xpToSubmit = *row.Xp;
  QueueEvents(row, Ending::Finished);
  SubmitEvents();
  ReportToLeaderboards(row);
}

void VelkosStatsSystem::CountAbandoned(Mode mode) {
  // Leaving the end screen comes here too, with the finished game's values still in place.
  if (VelkosGame::Instance->ResultWasCounted || !scoreAndMatchesAreNotZero()) return;
  const Row& row = RowOf(mode);
  UpdateTotals(*this, row, Ending::Abandoned);
  QueueEvents(row, Ending::Abandoned);
  SubmitEvents();
}

void VelkosStatsSystem::SubmitEvents() {
  timeToSubmit = PlaytimeTimerX100();
  pointsToSubmit = VelkosGame::Instance->Score;
  matchesToSubmit = VelkosGame::Instance->NumMatches;
}

void VelkosStatsSystem::PostSubmitEvents() {
  // The base goes first, while the game's values still stand.
  VelkosPlusStatsBase::PostSubmitEvents();
  VelkosGame& game = *VelkosGame::Instance;
  game.Playtime = 0;
  game.Score = 0;
  game.NumMatches = 0;
}

std::int64_t VelkosStatsSystem::PlaytimeTimerX100() const {
  return static_cast<std::int64_t>(VelkosGame::Instance->Playtime * 100);
}

std::int64_t VelkosStatsSystem::PlaytimeTimerX1000() const {
  return static_cast<std::int64_t>(VelkosGame::Instance->Playtime * 1000);
}

bool VelkosStatsSystem::scoreAndMatchesAreNotZero() const {
  return VelkosGame::Instance->Score != 0 || VelkosGame::Instance->NumMatches != 0;
}

}  // namespace Brevmoor::Velkos

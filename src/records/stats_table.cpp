/*
 * Describes in constant tables where each mode's statistics are kept, which keys they go by, and
 * which events, boards and experience belong to its games. At turns a path of members into a
 * function that points at the fields a record has, and Record::In calls that function on one list
 * and adds the keys. RowOf answers for a single mode, whose row may also point at a family that
 * shares totals with related modes. AllRecords gathers the overall, family, puzzle and mode
 * records for work that has to reach them all.
 */
#include "records/stats_table.h"

#include <algorithm>

#include "records/velkos_events.h"
#include "records/velkos_stats_system.h"

namespace Brevmoor::Velkos::StatsTable {
namespace {

using enum RecordedMode;
using enum KeyForm;
using S = VelkosStatsSystem;
using Events = VelkosPlus::VelkosEvents;
using List = VelkosStatsList;
using RotateList = VelkosRotateModesStatsList;
using TimedList = VelkosTimedModesStatsList;
using MatchesList = VelkosMatchesModesStatsList;

// The fields of the record at the end of a path of members.
template <auto... Path>
Stats At(List& range) {
  // The fold applies the path from left to right: for SpRotateUp it becomes
  // (range.*&List::SpRotate).*&RotateList::Up. Each member must therefore belong to the type that
  // the one before it leads to. The result has to be a reference, because the pointers taken below
  // must lead into the caller's list and not into a copy that ends with this function.
  auto& record = (range.*....*Path);
  Stats stats;
  // Record types need no common base: a field that a type lacks is left out at compile time, and
  // its pointer is not set. The same goes for a field that is renamed in its type. It drops out of
  // the statistics without a compile error, so the name here has to change with it.
  if constexpr (requires { record.Clears; }) stats.Clears.Field = &record.Clears;
  // Puzzle clears share the slot, and so the key code, of ordinary clears. If a record had both
  // fields, this one would win, as it is tested later.
  if constexpr (requires { record.PuzzleClears; }) stats.Clears.Field = &record.PuzzleClears;
  if constexpr (requires { record.Played; }) stats.Played.Field = &record.Played;
  if constexpr (requires { record.Won; }) stats.Won.Field = &record.Won;
  if constexpr (requires { record.Matches; }) stats.Matches.Field = &record.Matches;
  if constexpr (requires { record.Points; }) stats.Points.Field = &record.Points;
  if constexpr (requires { record.BestMatches; }) stats.BestMatches.Field = &record.BestMatches;
  if constexpr (requires { record.BestTime; }) stats.BestTime.Field = &record.BestTime;
  if constexpr (requires { record.BestScore; }) stats.BestScore.Field = &record.BestScore;
  return stats;
}

// Eight rows point at this one object, so it has to be defined before kRows and live as long as
// the program. Only this family has different events for finished and abandoned games; the other
// two name the same event twice.
constexpr Family kRotateModes{
    .Totals = {At<&List::SpRotate, &RotateList::Totals>, S::SP_ROTATE_CODE, Long},
    .FinishedEvent = &Events::AddSpRotateModesTotalsWithClearEvent,
    .AbandonedEvent = &Events::AddSpRotateModesTotalsWithoutClearEvent,
};
// The totals use the Long form, and so does the one-minute mode, while the modes of two, five and
// ten minutes use Short. The form is chosen for each record and does not follow from its family.
constexpr Family kTimedModes{
    .Totals = {At<&List::SpTimeLimit, &TimedList::Totals>, S::SP_TIME_LIMIT_CODE, Long},
    .FinishedEvent = &Events::AddSpTimeLimitModesTotalsEvent,
    .AbandonedEvent = &Events::AddSpTimeLimitModesTotalsEvent,
};
// Here the totals and all three modes use the Short form.
constexpr Family kMatchesModes{
    .Totals = {At<&List::SpMatches, &MatchesList::Totals>, S::SP_MATCHES_CODE, Short},
    .FinishedEvent = &Events::AddSpMatchesModesTotalsEvent,
    .AbandonedEvent = &Events::AddSpMatchesModesTotalsEvent,
};

// One row for each mode; RowOf searches by Mode, so the order matters only to AllRecords. A code
// or a form is part of the keys, so changing either would cut a mode off from the statistics
// already saved for it. Of the modes that keep a best time, only SpCubeAttack wants the longest.
// The timed modes keep a matches board alone, the matches modes a time board alone, and SpPoker
// and VsClassic name no board. Whatever a row leaves out takes the default from Row, and
// designators must follow its order of declaration.
constexpr Row kRows[]{
    {.Mode = SpClassic,
     .Own = {At<&List::SpClassic>, S::SP_CLASSIC_CODE, Long},
     .Bests = kShortestTime | kHighestScore,
     .Xp = S::XP_VELKOS_CLASSIC_TYPE_CLEAR,
     .TotalsEvent = &Events::AddSpClassicModeTotalsEvent,
     .ResultEvent = &Events::AddSpClassicModeClearedEvent,
     .TimeBoard = S::PUZZLE_MODE_TIME,
     .ScoreBoard = S::PUZZLE_MODE_SCORE},
    {.Mode = SpCubeAttack,
     .Own = {At<&List::SpCubeAttack>, S::SP_CUBE_ATTACK_CODE, Long},
     .Bests = kMostMatches | kLongestTime | kHighestScore,
     .Xp = S::XP_VELKOS_SP_CUBE_ATTACK_FINISH,
     .TotalsEvent = &Events::AddSpCubeAttackModeTotalsEvent,
     .ResultEvent = &Events::AddSpCubeAttackModeFinishedEvent,
     .TimeBoard = S::CUBE_ATTACK_MODE_TIME,
     .ScoreBoard = S::CUBE_ATTACK_MODE_SCORE},
    {.Mode = SpStationary,
     .Own = {At<&List::SpStationary>, S::SP_STATIONARY_CODE, Long},
     .Bests = kShortestTime | kHighestScore,
     .Xp = S::XP_VELKOS_SP_STATIONARY_CLEAR,
     .TotalsEvent = &Events::AddSpStationaryCameraModeTotalsEvent,
     .ResultEvent = &Events::AddSpStationaryCameraModeFinishedEvent,
     .TimeBoard = S::STATIONARY_CAMERA_MODE_TIME,
     .ScoreBoard = S::STATIONARY_CAMERA_MODE_SCORE},

    {.Mode = SpRotateUp,
     .Own = {At<&List::SpRotate, &RotateList::Up>, S::SP_ROTATE_UP_CODE, Long},
     .Shared = &kRotateModes,
     .Bests = kShortestTime | kHighestScore,
     .Xp = S::XP_VELKOS_CLASSIC_TYPE_CLEAR,
     .TotalsEvent = &Events::AddSpRotateUpModeTotalsEvent,
     .ResultEvent = &Events::AddSpRotateUpModeClearedEvent,
     .TimeBoard = S::AUTO_ROTATE_UP_MODE_TIME,
     .ScoreBoard = S::AUTO_ROTATE_UP_MODE_SCORE},
    {.Mode = SpRotateDown,
     .Own = {At<&List::SpRotate, &RotateList::Down>, S::SP_ROTATE_DOWN_CODE, Long},
     .Shared = &kRotateModes,
     .Bests = kShortestTime | kHighestScore,
     .Xp = S::XP_VELKOS_CLASSIC_TYPE_CLEAR,
     .TotalsEvent = &Events::AddSpRotateDownModeTotalsEvent,
     .ResultEvent = &Events::AddSpRotateDownModeClearedEvent,
     .TimeBoard = S::AUTO_ROTATE_DOWN_MODE_TIME,
     .ScoreBoard = S::AUTO_ROTATE_DOWN_MODE_SCORE},
    {.Mode = SpRotateLeft,
     .Own = {At<&List::SpRotate, &RotateList::Left>, S::SP_ROTATE_LEFT_CODE, Long},
     .Shared = &kRotateModes,
     .Bests = kShortestTime | kHighestScore,
     .Xp = S::XP_VELKOS_CLASSIC_TYPE_CLEAR,
     .TotalsEvent = &Events::AddSpRotateLeftModeTotalsEvent,
     .ResultEvent = &Events::AddSpRotateLeftModeClearedEvent,
     .TimeBoard = S::AUTO_ROTATE_LEFT_MODE_TIME,
     .ScoreBoard = S::AUTO_ROTATE_LEFT_MODE_SCORE},
    {.Mode = SpRotateRight,
     .Own = {At<&List::SpRotate, &RotateList::Right>, S::SP_ROTATE_RIGHT_CODE, Long},
     .Shared = &kRotateModes,
     .Bests = kShortestTime | kHighestScore,
     .Xp = S::XP_VELKOS_CLASSIC_TYPE_CLEAR,
     .TotalsEvent = &Events::AddSpRotateRightModeTotalsEvent,
     .ResultEvent = &Events::AddSpRotateRightModeClearedEvent,
     .TimeBoard = S::AUTO_ROTATE_RIGHT_MODE_TIME,
     .ScoreBoard = S::AUTO_ROTATE_RIGHT_MODE_SCORE},
    {.Mode = SpRotateUpLeft,
     .Own = {At<&List::SpRotate, &RotateList::UpLeft>, S::SP_ROTATE_UP_LEFT_CODE, Long},
     .Shared = &kRotateModes,
     .Bests = kShortestTime | kHighestScore,
     .Xp = S::XP_VELKOS_CLASSIC_TYPE_CLEAR,
     .TotalsEvent = &Events::AddSpRotateUpLeftModeTotalsEvent,
     .ResultEvent = &Events::AddSpRotateUpLeftModeClearedEvent,
     .TimeBoard = S::AUTO_ROTATE_UP_LEFT_MODE_TIME,
     .ScoreBoard = S::AUTO_ROTATE_UP_LEFT_MODE_SCORE},
    {.Mode = SpRotateUpRight,
     .Own = {At<&List::SpRotate, &RotateList::UpRight>, S::SP_ROTATE_UP_RIGHT_CODE, Long},
     .Shared = &kRotateModes,
     .Bests = kShortestTime | kHighestScore,
     .Xp = S::XP_VELKOS_CLASSIC_TYPE_CLEAR,
     .TotalsEvent = &Events::AddSpRotateUpRightModeTotalsEvent,
     .ResultEvent = &Events::AddSpRotateUpRightModeClearedEvent,
     .TimeBoard = S::AUTO_ROTATE_UP_RIGHT_MODE_TIME,
     .ScoreBoard = S::AUTO_ROTATE_UP_RIGHT_MODE_SCORE},
    {.Mode = SpRotateDownLeft,
     .Own = {At<&List::SpRotate, &RotateList::DownLeft>, S::SP_ROTATE_DOWN_LEFT_CODE, Long},
     .Shared = &kRotateModes,
     .Bests = kShortestTime | kHighestScore,
     .Xp = S::XP_VELKOS_CLASSIC_TYPE_CLEAR,
     .TotalsEvent = &Events::AddSpRotateDownLeftModeTotalsEvent,
     .ResultEvent = &Events::AddSpRotateDownLeftModeClearedEvent,
     .TimeBoard = S::AUTO_ROTATE_DOWN_LEFT_MODE_TIME,
     .ScoreBoard = S::AUTO_ROTATE_DOWN_LEFT_MODE_SCORE},
    {.Mode = SpRotateDownRight,
     .Own = {At<&List::SpRotate, &RotateList::DownRight>, S::SP_ROTATE_DOWN_RIGHT_CODE, Long},
     .Shared = &kRotateModes,
     .Bests = kShortestTime | kHighestScore,
     .Xp = S::XP_VELKOS_CLASSIC_TYPE_CLEAR,
     .TotalsEvent = &Events::AddSpRotateDownRightModeTotalsEvent,
     .ResultEvent = &Events::AddSpRotateDownRightModeClearedEvent,
     .TimeBoard = S::AUTO_ROTATE_DOWN_RIGHT_MODE_TIME,
     .ScoreBoard = S::AUTO_ROTATE_DOWN_RIGHT_MODE_SCORE},

    {.Mode = Sp1Minute,
     .Own = {At<&List::SpTimeLimit, &TimedList::OneMinute>, S::SP_1_MINUTE_CODE, Long},
     .Shared = &kTimedModes,
     .Bests = kMostMatches,
     .Hud = HudRecord::Matches,
     .Xp = S::XP_VELKOS_SP_1_MINUTE_FINISH,
     .TotalsEvent = &Events::AddSp1MinuteModeTotalsEvent,
     .ResultEvent = &Events::AddSp1MinuteModeClearedEvent,
     .MatchesBoard = "Matches1Minute"},
    {.Mode = Sp2Minutes,
     .Own = {At<&List::SpTimeLimit, &TimedList::TwoMinutes>, S::SP_2_MINUTES_CODE, Short},
     .Shared = &kTimedModes,
     .Bests = kMostMatches,
     .Hud = HudRecord::Matches,
     .Xp = S::XP_VELKOS_SP_2_MINUTES_FINISH,
     .TotalsEvent = &Events::AddSp2MinutesModeTotalsEvent,
     .ResultEvent = &Events::AddSp2MinutesModeClearedEvent,
     .MatchesBoard = "Matches2Minutes"},
    {.Mode = Sp5Minutes,
     .Own = {At<&List::SpTimeLimit, &TimedList::FiveMinutes>, S::SP_5_MINUTES_CODE, Short},
     .Shared = &kTimedModes,
     .Bests = kMostMatches,
     .Hud = HudRecord::Matches,
     .Xp = S::XP_VELKOS_SP_5_MINUTES_FINISH,
     .TotalsEvent = &Events::AddSp5MinutesModeTotalsEvent,
     .ResultEvent = &Events::AddSp5MinutesModeClearedEvent,
     .MatchesBoard = "Matches5Minutes"},
    {.Mode = Sp10Minutes,
     .Own = {At<&List::SpTimeLimit, &TimedList::TenMinutes>, S::SP_10_MINUTES_CODE, Short},
     .Shared = &kTimedModes,
     .Bests = kMostMatches,
     .Hud = HudRecord::Matches,
     .Xp = S::XP_VELKOS_SP_10_MINUTES_FINISH,
     .TotalsEvent = &Events::AddSp10MinutesModeTotalsEvent,
     .ResultEvent = &Events::AddSp10MinutesModeClearedEvent,
     .MatchesBoard = "Matches10Minutes"},

    {.Mode = Sp20Matches,
     .Own = {At<&List::SpMatches, &MatchesList::Twenty>, S::SP_20_MATCHES_CODE, Short},
     .Shared = &kMatchesModes,
     .Bests = kShortestTime,
     .Xp = S::XP_VELKOS_SP_20_MATCHES_CLEAR,
     .TotalsEvent = &Events::AddSp20MatchesModeTotalsEvent,
     .ResultEvent = &Events::AddSp20MatchesModeClearedEvent,
     .TimeBoard = S::TWENTY_MATCHES_MODE_TIME},
    {.Mode = Sp50Matches,
     .Own = {At<&List::SpMatches, &MatchesList::Fifty>, S::SP_50_MATCHES_CODE, Short},
     .Shared = &kMatchesModes,
     .Bests = kShortestTime,
     .Xp = S::XP_VELKOS_SP_50_MATCHES_CLEAR,
     .TotalsEvent = &Events::AddSp50MatchesModeTotalsEvent,
     .ResultEvent = &Events::AddSp50MatchesModeClearedEvent,
     .TimeBoard = S::FIFTY_MATCHES_MODE_TIME},
    {.Mode = Sp100Matches,
     .Own = {At<&List::SpMatches, &MatchesList::Hundred>, S::SP_100_MATCHES_CODE, Short},
     .Shared = &kMatchesModes,
     .Bests = kShortestTime,
     .Xp = S::XP_VELKOS_SP_100_MATCHES_CLEAR,
     .TotalsEvent = &Events::AddSp100MatchesModeTotalsEvent,
     .ResultEvent = &Events::AddSp100MatchesModeClearedEvent,
     .TimeBoard = S::ONE_HUNDRED_MATCHES_MODE_TIME},

    {.Mode = SpPoker,
     .Own = {At<&List::SpPoker>, S::SP_POKER_CODE, Short},
     .Bests = kShortestTime | kHighestScore,
     .Xp = S::XP_VELKOS_POKER_CLEAR,
     .TotalsEvent = &Events::AddSpPokerModeTotalsEvent,
     .ResultEvent = &Events::AddSpPokerModeClearedEvent},
    {.Mode = CoOpClassic,
     .Own = {At<&List::CoOpClassic>, S::CO_OP_CLASSIC_CODE, Short},
     .Bests = kShortestTime | kHighestScore,
     .Hud = HudRecord::CoOpTime,
     .Xp = S::XP_VELKOS_CLASSIC_TYPE_CLEAR,
     .TotalsEvent = &Events::AddCoOpClassicModeTotalsEvent,
     .ResultEvent = &Events::AddCoOpClassicModeClearedEvent,
     .TimeBoard = S::CO_OP_PUZZLE_MODE_TIME,
     .ScoreBoard = S::CO_OP_PUZZLE_MODE_SCORE},
    {.Mode = VsClassic,
     .Own = {At<&List::VsClassic>, S::VS_CLASSIC_MODE_CODE, Short},
     .TotalsEvent = &Events::AddVsClassicModeTotalsEvent,
     .ResultEvent = &Events::AddVsClassicModeFinishedEvent},
};

// No mode plays puzzles, but saved statistics have the keys.
constexpr Record kPuzzles{At<&List::SpPuzzles>, S::SP_PUZZLES_CODE, Short};

}  // namespace

// Long form, so the sums and the bests of the overall totals get different prefixes.
constexpr Record kOverallTotals{At<&List::Totals>, "", Long};

// Answers with pointers into `range` and a key for each field that exists, so the result must not
// outlive that list. One record serves every range, since `rangeCode` closes each key. The caller
// has to pass the code that belongs to the list: nothing here can tell whether the two match.
Stats Record::In(VelkosStatsList& range, const char* rangeCode) const {
  const std::string mode = std::string(S::VELKOS_CODE) + Code;
  // The Long form puts TOTAL_CODE and OVERALL_CODE after the mode in the key of a sum, but only
  // OVERALL_CODE in the key of a best. The matches of Sp1Minute are thus VELKOS_CODE,
  // SP_1_MINUTE_CODE, TOTAL_CODE, OVERALL_CODE, MATCHES_CODE and the range code. Those of
  // Sp2Minutes, in the Short form, are VELKOS_CODE, SP_2_MINUTES_CODE, MATCHES_CODE and the range
  // code.
  const std::string sum = Form == Long ? mode + S::TOTAL_CODE + S::OVERALL_CODE : mode;
  const std::string best = Form == Long ? mode + S::OVERALL_CODE : mode;
  const auto name = [&](auto& stat, const std::string& prefix, const char* statCode) {
    // A statistic that the record lacks gets no key, so Fields has to run before the first call.
    if (stat.Field) stat.Key = prefix + statCode + rangeCode;
  };

  Stats stats = Fields(range);
  name(stats.Clears, sum, S::CLEARS_CODE);
  name(stats.Played, sum, S::PLAYED_CODE);
  name(stats.Won, sum, S::WON_CODE);
  name(stats.Matches, sum, S::MATCHES_CODE);
  name(stats.Points, sum, S::POINTS_CODE);
  // The bests take the other prefix: for Sp1Minute, BestMatches has no TOTAL_CODE in its key,
  // although Matches does.
  name(stats.BestMatches, best, S::BEST_MATCHES_CODE);
  name(stats.BestTime, best, S::BEST_TIME_CODE);
  name(stats.BestScore, best, S::BEST_SCORE_CODE);
  return stats;
}

// Every value of RecordedMode has a row here, including the two that RecordsTable leaves out. A
// new value needs one as well, since the search takes for granted that it finds something.
const Row& RowOf(RecordedMode mode) { return *std::ranges::find(kRows, mode, &Row::Mode); }

// Gives 26 records: five that belong to no single mode, then one for each of the 21 rows.
std::vector<Record> AllRecords() {
  // The family totals are listed here once. Collecting them through each row's `Shared` would
  // repeat those of the rotate modes eight times.
  std::vector records{kOverallTotals, kRotateModes.Totals, kTimedModes.Totals, kMatchesModes.Totals,
                      kPuzzles};
  for (const Row& row : kRows) records.push_back(row.Own);
  return records;
}

}  // namespace Brevmoor::Velkos::StatsTable

/*
 * Runs the leaderboard panels: shows one category or type panel at a time, opens a leaderboard for
 * a statistic and finds the way back. Opening a panel or a leaderboard first turns everything but
 * the root off. The active flags themselves record where the player is, and Pressed_Back reads
 * them; lastHeader_ and lastPanel_ remember the panel that was open before a leaderboard. The
 * table kTypes gives each type its title, its parent panel and its statistics.
 */
#include "achievements/leaderboards/velkos_plus_leaderboards.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "achievements/leaderboards/score_text.h"
#include "achievements/time_ranges.h"
#include "engine/ui/label.h"
#include "framework/editor_debug.h"

namespace Brevmoor::VelkosPlus {

using namespace Engine;
using namespace Common;

namespace {

using Group = LBsViewCatatoriesList;
using List = LBsViewTypesList;

// Name is the text by which callers ask for the statistic, and Wording decides how its scores
// read.
struct StatRow {
  std::string_view Name;
  std::string_view Title;  // Follows the type's.
  LBDisplayType Wording;
};

constexpr StatRow kXp{"Xp", "Total XP", LBDisplayType::Points};
constexpr StatRow kMatches{"Matches", "Total Matches", LBDisplayType::Matches};
constexpr StatRow kTime{"Time", "Total Playtime", LBDisplayType::Time};
constexpr StatRow kPoints{"Points", "Total Points", LBDisplayType::Points};
constexpr StatRow kPuzzleClears{"PuzzleClears", "Total Puzzle Clears", LBDisplayType::Times};
constexpr StatRow kClears{"Clears", "Total Clears", LBDisplayType::Times};
constexpr StatRow kBestTime{"BestTime", "Best Time", LBDisplayType::Time};
constexpr StatRow kBestMatches{"BestMatches", "Best Matches", LBDisplayType::Matches};
constexpr StatRow kBestScore{"BestScore", "Best Score", LBDisplayType::Points};
constexpr StatRow kPlayed{"Played", "Total Played", LBDisplayType::Times};
constexpr StatRow kWon{"Won", "Total Won", LBDisplayType::Times};

// The order in these sets is the order in which StatsOf returns the names.
constexpr StatRow kOverallStats[] = {kXp, kMatches, kTime, kPoints, kPuzzleClears};
constexpr StatRow kClassicStats[] = {kClears, kTime, kPoints, kBestTime, kBestScore};
constexpr StatRow kCubeAttackStats[] = {kMatches, kTime, kPoints, kBestMatches, kBestTime, kBestScore};
constexpr StatRow kRotateFamilyStats[] = {kClears, kTime, kPoints};
constexpr StatRow kFamilyStats[] = {kMatches, kTime};
constexpr StatRow kTimeLimitStats[] = {kClears, kMatches, kBestMatches};
constexpr StatRow kMatchesStats[] = {kClears, kTime, kBestTime};
constexpr StatRow kVersusStats[] = {kPlayed, kTime, kWon};

// Ties a type to its header and panel, through Field, and to the data needed to title its
// leaderboards. Stats is a view of one of the arrays above, not a copy.
struct TypeRow {
  List::Field Field;
  std::string_view Title;
  Group::Field Parent;  // Where Back leads.
  std::span<const StatRow> Stats;
};

// The totals of a family have the same parent as its single modes: Back from "Rotate Modes" leads
// to SpRotate, not to Main.
constexpr TypeRow kTypes[] = {
    {&List::OverallTotals, "Overall", &Group::Main, kOverallStats},
    {&List::SpClassic, "Classic Mode", &Group::Main, kClassicStats},
    {&List::SpCubeAttack, "Cube Attack Mode", &Group::Main, kCubeAttackStats},
    {&List::SpStationary, "Stationary Mode", &Group::Main, kClassicStats},
    {&List::SpRotateTotals, "Rotate Modes", &Group::SpRotate, kRotateFamilyStats},
    {&List::SpRotateUp, "Rotate Up Mode", &Group::SpRotate, kClassicStats},
    {&List::SpRotateDown, "Rotate Down Mode", &Group::SpRotate, kClassicStats},
    {&List::SpRotateLeft, "Rotate Left Mode", &Group::SpRotate, kClassicStats},
    {&List::SpRotateRight, "Rotate Right Mode", &Group::SpRotate, kClassicStats},
    {&List::SpRotateUpLeft, "Rotate Up Left Mode", &Group::SpRotate, kClassicStats},
    {&List::SpRotateUpRight, "Rotate Up Right Mode", &Group::SpRotate, kClassicStats},
    {&List::SpRotateDownLeft, "Rotate Down Left Mode", &Group::SpRotate, kClassicStats},
    {&List::SpRotateDownRight, "Rotate Down Right Mode", &Group::SpRotate, kClassicStats},
    {&List::SpTimeLimitTotals, "Time Limit Modes", &Group::SpTimeLimit, kFamilyStats},
    {&List::Sp1Minute, "1 Minute Mode", &Group::SpTimeLimit, kTimeLimitStats},
    {&List::Sp2Minutes, "2 Minutes Mode", &Group::SpTimeLimit, kTimeLimitStats},
    {&List::Sp5Minutes, "5 Minutes Mode", &Group::SpTimeLimit, kTimeLimitStats},
    {&List::SpMatchesTotals, "Matches Modes", &Group::SpMatches, kFamilyStats},
    {&List::Sp20Matches, "20 Matches Mode", &Group::SpMatches, kMatchesStats},
    {&List::Sp50Matches, "50 Matches Mode", &Group::SpMatches, kMatchesStats},
    {&List::Sp100Matches, "100 Matches Mode", &Group::SpMatches, kMatchesStats},
    {&List::SpPoker, "Poker Mode", &Group::Main, kClassicStats},
    {&List::CoOpClassic, "Co-Op Classic Mode", &Group::Main, kClassicStats},
    {&List::VsClassic, "Versus Classic Mode", &Group::Main, kVersusStats},
};

constexpr Group::Field kCatagories[] = {&Group::Main, &Group::SpRotate, &Group::SpTimeLimit,
                                        &Group::SpMatches};

// Relies on kTypes having a row for each member of the types list.
const TypeRow& RowOf(List::Field type) { return *std::ranges::find(kTypes, type, &TypeRow::Field); }

// Pressed_Back finds out through this flag which screen is open, so SetShown must be what opens
// and closes one.
bool IsShown(const Component& part) { return part.Owner().IsActiveSelf(); }

}  // namespace

// The views refer to string literals, so they stay valid after the call.
std::vector<std::string_view> VelkosPlusLeaderboards::StatsOf(Type::Field type) {
  std::vector<std::string_view> names;
  for (const StatRow& stat : RowOf(type).Stats) names.push_back(stat.Name);
  return names;
}

void VelkosPlusLeaderboards::ShowRootAndTurnOffAllElements() {
  SetShown(*UI, true);
  for (Catagory::Field catagory : kCatagories) {
    SetShown(*(Header.Catagories.*catagory), false);
    SetShown(*(Panel.Catagories.*catagory), false);
  }
  for (const TypeRow& type : kTypes) {
    SetShown(*(Header.Types.*type.Field), false);
    SetShown(*(Panel.Types.*type.Field), false);
  }
  SetShown(*Header.LeaderboardName, false);
  SetShown(*Panel.Leaderboard, false);
  SetShown(*LBView.LoadingText, false);
}

void VelkosPlusLeaderboards::ShowPanel(Catagory::Field catagory) {
  ShowPanel(*(Header.Catagories.*catagory), *(Panel.Catagories.*catagory));
}

void VelkosPlusLeaderboards::ShowPanel(Type::Field type) {
  ShowPanel(*(Header.Types.*type), *(Panel.Types.*type));
}

void VelkosPlusLeaderboards::ShowPanel(RectTransform& header, RectTransform& panel) {
  // Comes first because it would turn off the new header and panel as well.
  ShowRootAndTurnOffAllElements();
  SetShown(header, true);
  SetShown(panel, true);
  // Kept for Back, which returns here from a loading leaderboard. Opening a leaderboard does not
  // alter them.
  lastHeader_ = header;
  lastPanel_ = panel;
}

void VelkosPlusLeaderboards::ShowLeaderboard(Type::Field type, Stat stat) {
  const TypeRow& row = RowOf(type);
  // For SpClassic, "BestTime" gives the title "Classic Mode Best Time" and the Time wording. The
  // loading state starts even if nothing is found.
  if (const auto found = std::ranges::find(row.Stats, stat, &StatRow::Name); found != row.Stats.end()) {
    CurrentLBDisplayType = found->Wording;
    Header.LeaderboardName->SetText(fmt::format("{} {}", row.Title, found->Title));
  }
  StartLBDownload();
}

void VelkosPlusLeaderboards::Pressed_Today() { ShowTimeRange(StatTimeRange::Today); }
void VelkosPlusLeaderboards::Pressed_ThisWeek() { ShowTimeRange(StatTimeRange::ThisMonth); }
void VelkosPlusLeaderboards::Pressed_AllTime() { ShowTimeRange(StatTimeRange::AllTime); }

void VelkosPlusLeaderboards::ShowTimeRange(StatTimeRange range) {
  CurrentTimeRange = range;
  StartLBDownload();
}

void VelkosPlusLeaderboards::StartLBDownload() {
  // Also hides the loading text, so it has to run before ShowLoadingText turns that on.
  ShowRootAndTurnOffAllElements();
  ShowLoadingText();
}

void VelkosPlusLeaderboards::ShowLoadingText() {
  const auto& buttons = LBView.TimeRangeButtons;
  // Takes the mark off all three ranges but leaves their buttons active; marking the current one
  // is left to ShowDownloaded.
  for (const auto* button : {&buttons.Today, &buttons.ThisMonth, &buttons.AllTime}) button->Unmark();
  SetShown(*LBView.FriendsText, false);
  for (const auto& row : LBView.Scores.Friends) row->SetPartsShown(false);
  SetShown(*LBView.OverallText, false);
  for (const auto& row : LBView.Scores.Overall) row->SetPartsShown(false);
  SetShown(*LBView.LoadingText, true);
}

void VelkosPlusLeaderboards::Pressed_Back() {
  if (IsShown(*Panel.Leaderboard)) return;
  // Tested before the loop below, which includes Main as well and would only open it again instead
  // of closing the screen.
  if (IsShown(*Panel.Catagories.Main)) return SetShown(*UI, false);
  for (Catagory::Field catagory : kCatagories) {
    if (IsShown(*(Panel.Catagories.*catagory))) return Velk_Show_Panel_Catagory_Main();
  }
  for (const TypeRow& type : kTypes) {
    // From "50 Matches Mode" this leads to the SpMatches panel.
    if (IsShown(*(Panel.Types.*type.Field))) return ShowPanel(type.Parent);
  }
  // No download ever ends, so Back is the only way out of the loading state.
  if (!IsShown(*LBView.LoadingText)) return;
  // Unset as long as no panel has been opened; a leaderboard opened straight away then falls back
  // to Main.
  if (lastPanel_) {
    ShowPanel(*lastHeader_, *lastPanel_);
  } else {
    Velk_Show_Panel_Catagory_Main();
  }
}

void VelkosPlusLeaderboards::ShowDownloaded() {
  SetShown(*LBView.LoadingText, false);
  SetShown(*Header.LeaderboardName, true);
  SetShown(*Panel.Leaderboard, true);
  auto& buttons = LBView.TimeRangeButtons;
  MarkRangeButton(CurrentTimeRange, buttons.Today, buttons.ThisMonth, buttons.AllTime);
}

void VelkosPlusLeaderboards::DownloadFriendsLBError() {
  EditorDebug::Log("Friends Leaderobard download failed.");
}
void VelkosPlusLeaderboards::DownloadOverallLBError() { EditorDebug::Log("Leaderboard Download failed."); }

// Takes the rows by value: a coroutine's parameters live in its frame, so the list stays valid
// across the waits.
Routine VelkosPlusLeaderboards::RevealRows(Rows rows, int numScores) {
  // Stops at the shorter of the two: 25 scores with 10 rows show 10, and zero or a negative count
  // shows none.
  for (int i = 0; i < numScores && i < std::ssize(rows); ++i) {
    co_await Seconds{LeaderboardScoreListingDelay};
    rows[i]->SetPartsShown(true);
    // Ends the reveal once the panel is hidden.
    if (!IsShown(*Panel.Leaderboard)) co_return;
  }
}

std::string VelkosPlusLeaderboards::ReturnScoreTextBasedOnType(const std::string& score) const {
  const std::optional<std::int64_t> value = ReadScore<std::int64_t>(score);
  if (!value) return score;
  switch (CurrentLBDisplayType) {
    // The score counts hundredths, and the conversion to double keeps them: 1234 becomes "12.34".
    case LBDisplayType::Time: return fmt::format("{}", static_cast<double>(*value) / 100);
    case LBDisplayType::Points: return score + " points";
    case LBDisplayType::Matches: return score + " matches";
    // 1 gives "1 time", while 0 and 2 give the plural.
    case LBDisplayType::Times: return score + (*value == 1 ? " time" : " times");
  }
  return score;
}

}  // namespace Brevmoor::VelkosPlus

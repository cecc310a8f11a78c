/*
 * Checks the achievement table as plain data, then the flags that are kept by table index and the
 * browser that lists them. A flag is stored under ACH_ and its index, so the first tests pin the
 * places, ids and goals of the rows. The fixture's tests put numbers straight into the statistics,
 * evaluate them and read back the flags, the stored keys, the toasts or the texts on screen. Those
 * that evaluate directly call LoadFlags first, since the loading is not over when LoadPlus
 * returns.
 */
#include <gmock/gmock.h>

#include <set>

#include "achievements/time_ranges.h"
#include "achievements/velkos_plus_achievements.h"
#include "engine/services/storage.h"
#include "framework/shared_pop_ups.h"
#include "plus_stage.h"
#include "scenes/kit/overlays.h"

namespace {

using namespace Brevmoor::Common;
using namespace Brevmoor::Velkos;
using namespace Brevmoor::VelkosPlus;
using namespace Engine;
using namespace testing;

TEST(AchievementTable, CategoriesKeepTheirStoredPlaces) {
  const std::vector<std::pair<std::string_view, int>> expected{{"Levels", 0},
                                                               {"Matches", 72},
                                                               {"Time", 139},
                                                               {"Points", 228},
                                                               {"SpClassic", 283},
                                                               {"SpCubeAttack", 382},
                                                               {"SpStationary", 483},
                                                               {"SpRotate", 582},
                                                               {"SpRotateUp", 681},
                                                               {"SpRotateDown", 747},
                                                               {"SpRotateLeft", 813},
                                                               {"SpRotateRight", 879},
                                                               {"SpRotateUpLeft", 945},
                                                               {"SpRotateUpRight", 1011},
                                                               {"SpRotateDownLeft", 1077},
                                                               {"SpRotateDownRight", 1143},
                                                               {"SpTimeLimit", 1209},
                                                               {"Sp1Min", 1277},
                                                               {"Sp2Mins", 1325},
                                                               {"Sp5Mins", 1373},
                                                               {"SpMatches", 1421},
                                                               {"Sp50Matches", 1489},
                                                               {"Sp100Matches", 1527},
                                                               {"Sp200Matches", 1565},
                                                               {"CoOpClassic", 1603},
                                                               {"VsClassic", 1702},
                                                               {"SpPoker", 1761},
                                                               {"SpPuzzles", 1860}};

  std::vector<std::pair<std::string_view, int>> firsts;
  std::set<std::string> ids;
  for (const AchievementRow& row : AchievementTable()) {
    // The set holds one id for each row already passed, so its size is the index of this row. A
    // category whose rows were split in two would be entered twice and fail the comparison.
    if (firsts.empty() || firsts.back().first != row.Category) firsts.emplace_back(row.Category, ids.size());
    ASSERT_TRUE(ids.insert(row.Id).second) << row.Id;
  }
  EXPECT_EQ(firsts, expected);
  EXPECT_EQ(std::ssize(ids), VelkosPlusAchievements::NUM_TOTAL_ACHIEVEMENTS);
}

// Two rows that changed places within a category would swap the flags of every saved game.
TEST(AchievementTable, NoRowHasMovedOrChangedItsGoal) {
  std::uint32_t hash = 0x811c9dc5;  // FNV-1a.
  for (const AchievementRow& row : AchievementTable()) {
    // The space and the newline keep neighbouring texts apart; the first row goes in as
    // "Levels_Lvled_Td 1" and a newline. The order of the rows counts because each byte is mixed
    // into the hash of those before it.
    for (unsigned char c : row.Id + " " + std::to_string(int(row.Goal)) + "\n")
      hash = (hash ^ c) * 0x01000193;
  }
  EXPECT_EQ(hash, 0xb906082du);
}

TEST(AchievementTable, IdsSpellTheirGoals) {
  // Time goals are in seconds: half a day is 12 * 3600 = 43'200, and the full month has 31 days,
  // 31 * 86'400 = 2'678'400. The spelling differs between categories, Hr in one and 1Hr in
  // another, and both forms are pinned here.
  const std::tuple<int, const char*, float> rows[] = {{0, "Levels_Lvled_Td", 1},
                                                      {1, "Levels_2Lvls_Td", 2},
                                                      {71, "Levels_1000Lvls_AT", 1000},
                                                      {72, "Matches_100_Td", 100},
                                                      {121, "Matches_QuarterMil_AT", 250'000},
                                                      {133, "Matches_3QuarterMil_AT", 750'000},
                                                      {138, "Matches_Million_AT", 1e6},
                                                      {142, "Time_Hr_Td", 3600},
                                                      {196, "Time_HalfDay_AT", 43'200},
                                                      {197, "Time_1Day_AT", 86'400},
                                                      {203, "Time_1Week_AT", 604'800},
                                                      {210, "Time_2Weeks_AT", 1'209'600},
                                                      {227, "Time_Full_Month_AT", 2'678'400},
                                                      {267, "Points_QuarterMilPts_AT", 250'000},
                                                      {282, "Points_MillionPts_AT", 1e6},
                                                      {283, "SpClassic_Cleared_Td", 1},
                                                      {286, "SpClassic_10Mins_Td", 600},
                                                      {298, "SpClassic_Hr_TW", 3600},
                                                      {400, "SpCubeAttack_Hr_TW", 3600},
                                                      {597, "SpRotate_1Hr_TW", 3600},
                                                      {691, "SpRotateUp_1Hr_TW", 3600},
                                                      {1222, "SpTimeLimit_Hr_TW", 3600},
                                                      {1434, "SpMatches_1Hr_TW", 3600},
                                                      {1514, "Sp50Matches_900Clears_AT", 900},
                                                      {1515, "Sp50Matches_1000Clears_AT", 1000},
                                                      {1702, "VsClassic_Played_Td", 1},
                                                      {1708, "VsClassic_Won_Td", 1},
                                                      {1860, "SpPuzzles_Cleared_Td", 1},
                                                      {1893, "SpPuzzles_10000Clears_AT", 10'000}};
  for (const auto& [index, id, goal] : rows) {
    EXPECT_EQ(AchievementTable().at(index).Id, id) << index;
    EXPECT_EQ(AchievementTable().at(index).Goal, goal) << id;
  }
}

// Makes protected members reachable: a pointer taken through Inside still has the type of a member
// of VelkosPlusAchievements, so it can be applied to the real instance and no Inside is ever
// created.
struct Inside : VelkosPlusAchievements {
  using VelkosPlusAchievements::AchieveAchievement;
  using VelkosPlusAchievements::ResetLocalAchievements;
  using VelkosPlusAchievements::SetAchievementsFromStatsOnceLoaded;
};

class InAppAchievements : public Testing::PlusStage {
 protected:
  static VelkosPlusAchievements& Flags() { return *VelkosPlusAchievements::Instance; }
  static VelkosStatsSystem& Stats() { return *VelkosStatsSystem::Instance; }

  // At 100 flags a step, 1894 flags take 19 steps, the last one with 94. Half a second leaves time
  // for them.
  void LoadFlags() {
    LoadPlus();
    Wait(0.5f);
  }
  // Lists names in the order of the table, which the ElementsAre lists of the tests rely on.
  static std::vector<std::string> Achieved() {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < Flags().Entries.size(); ++i) {
      if (Flags().Entries[i]) ids.push_back(Flags().AchievementName[i]);
    }
    return ids;
  }
  // Counts keys, whatever their value; loading writes a key for a flag that has none, so this
  // shows how far it has come.
  static int StoredFlags() {
    return std::ranges::count_if(Storage::Preferences().All(),
                                 [](auto& row) { return row.first.starts_with("ACH_"); });
  }
};

TEST_F(InAppAchievements, FlagsLoadAHundredAtEachPhysicsStep) {
  Table& stored = Storage::Preferences();
  // Only the value 1 means achieved. The 2 is neither taken for a set flag nor overwritten by the
  // loading, as the later checks show.
  stored.SetInt("ACH_17", 2);
  stored.SetInt("ACH_18", 1);
  LoadPlus();
  EXPECT_EQ(StoredFlags(), 100);
  // This key lies far beyond the second batch, so the next count is 200 loaded flags and this one.
  stored.SetInt("ACH_1893", 1);
  Frame(0.021f);
  EXPECT_EQ(StoredFlags(), 201);

  Wait(0.4f);
  EXPECT_EQ(StoredFlags(), 1894);
  EXPECT_THAT(Achieved(), ElementsAre("Levels_55Lvls_AT", "SpPuzzles_10000Clears_AT"));
  EXPECT_EQ(stored.GetInt("ACH_17"), 2);

  Flags().Start((Flags().*&Inside::ResetLocalAchievements)());
  Wait(0.4f);
  EXPECT_THAT(Achieved(), IsEmpty());
  // The default of -1 tells a key that was written back as 0 from one that was deleted.
  EXPECT_EQ(stored.GetInt("ACH_17", -1), 0);
  EXPECT_EQ(stored.GetInt("ACH_1893", -1), 0);
}

TEST_F(InAppAchievements, EachRowGoesByItsOwnStatisticAndRange) {
  LoadFlags();
  VelkosPlusStats::Instance->PlayerLevel_Today = 1;
  VelkosPlusStats::Instance->PlayerLevel_ThisMonth = 3;
  // Equality is enough, as 6000 matches show, while 5999 points earn no all-time row and 599.5
  // seconds no daily one. Rows ending in _TW are fed from the ThisMonth fields: level 3 there
  // earns Levels_3Lvls_TW. The 10'000 clears of SpStationary are expected to earn nothing.
  Stats().AllTime.Totals = {.Matches = 6000, .Points = 5999};
  Stats().ThisMonth.Totals = {.Playtime = 7200, .Points = 1100};
  Stats().Today.Totals.Playtime = 599.5f;
  Stats().Today.SpClassic = {.Clears = 1, .Playtime = 600, .Points = 100};
  Stats().ThisMonth.SpCubeAttack = {.Matches = 400, .Playtime = 3600, .Points = 1000};
  Stats().AllTime.SpStationary.Clears = 10'000;

  Flags().SetAchievementsFromStats();
  const auto expected =
      ElementsAre("Levels_Lvled_Td", "Levels_3Lvls_TW", "Matches_6000_AT", "Time_2Hrs_TW",
                  "Points_1100Pts_TW", "SpClassic_Cleared_Td", "SpClassic_10Mins_Td", "SpClassic_100Pts_Td",
                  "SpCubeAttack_400Mtchs_TW", "SpCubeAttack_Hr_TW", "SpCubeAttack_1000Pts_TW");
  EXPECT_THAT(Achieved(), expected);

  Frame();
  // The test does not evaluate again after the restart, so the second list has to come out of the
  // stored flags.
  Restart();
  LoadFlags();
  EXPECT_THAT(Achieved(), expected);
}

TEST_F(InAppAchievements, AToastComesOnceAndOnlyWhenAskedFor) {
  LoadFlags();
  Stats().Today.Totals.Points = 100;
  Flags().SetAchievements_Points(true);  // There is nobody to show it yet.
  // The indices run from 0 to 1893, so these two are the nearest outside; neither may set a flag
  // or write a key.
  for (int outside : {-1, 1894}) (Flags().*&Inside::AchieveAchievement)(outside, true);
  EXPECT_THAT(Achieved(), ElementsAre("Points_100Pts_Td"));
  EXPECT_EQ(StoredFlags(), 1894);

  Load(BuildOverlays);
  // Matches_6000_AT is reached without asking for a toast. From 6000 to 8000 two goals are passed,
  // and both get a toast in one call; the second call finds their flags set and adds none. The
  // toast for the points, asked for before the overlays were loaded, is not made up for later.
  Stats().AllTime.Totals.Matches = 6000;
  Flags().SetAchievementsFromStats();
  Stats().AllTime.Totals.Matches = 8000;
  Flags().SetAchievements_LevelAndTotals(true);
  Flags().SetAchievements_LevelAndTotals(true);

  std::vector<std::string> toasts;
  for (auto* toast : SharedPopUps::Instance->Owner().GetAllInChildren<SharedPopUp>()) {
    toasts.push_back(toast->Text->GetText());
  }
  EXPECT_THAT(toasts, ElementsAre("Matches_7000_AT", "Matches_8000_AT"));
}

TEST_F(InAppAchievements, AWaitingEvaluationRunsOnlyOnceTheStatisticsHaveLoaded) {
  LoadFlags();
  Stats().Today.Totals.Matches = 100;
  for (StatLoadState outcome : {StatLoadState::Failed, StatLoadState::Loaded}) {
    VelkosStatsSystem::CurrentStatLoadState = StatLoadState::NotLoaded;
    Flags().Start((Flags().*&Inside::SetAchievementsFromStatsOnceLoaded)());
    Wait(1.5f);
    // In the second round this also shows that the failed load of the first has earned nothing.
    EXPECT_THAT(Achieved(), IsEmpty());
    VelkosStatsSystem::CurrentStatLoadState = outcome;
    Wait(1);
  }
  EXPECT_THAT(Achieved(), ElementsAre("Matches_100_Td"));
}

TEST_F(InAppAchievements, TheBrowserShowsOneCategoryInOneRange) {
  Open("OpenAchievementBrowser");
  VelkosAchievementsViewsList& views = Flags().Views;
  Flags().Pressed_Today();
  EXPECT_TRUE(views.Catagories->IsActiveSelf());

  Press("Levels");
  EXPECT_THAT(TextsIn(*scene), ElementsAre("Achievements", "Levels", "Today", "This Week", "All Time",
                                           "Level 1", "Reach level 1"));
  Press("This Week");
  EXPECT_THAT(TextsIn(*views.ThisWeek.Root), Contains("Level 5"));
  // Today's root stays active although its texts are gone, so the state of the root alone does not
  // tell which range is on screen.
  EXPECT_TRUE(views.Today.Root->IsActiveSelf());
  EXPECT_THAT(TextsIn(*views.Today.Root), IsEmpty());
  EXPECT_TRUE(IsShown(*views.TimeRangeButtons.ThisWeek.Active) &&
              IsShown(*views.TimeRangeButtons.Today.Inactive));
  EXPECT_FALSE(IsShown(*views.TimeRangeButtons.ThisWeek.Inactive) ||
               IsShown(*views.TimeRangeButtons.Today.Active));

  Press("Back");
  // The button reads This Week, but the range behind it is ThisMonth. It outlasts the way back to
  // the categories.
  EXPECT_EQ(Flags().CurrentTimeRange, StatTimeRange::ThisMonth);
  // With the range forced to 7, opening a category falls back to the all-time listing and its
  // button.
  Flags().CurrentTimeRange = StatTimeRange{7};
  Press("Puzzles");
  EXPECT_THAT(TextsIn(*views.AllTime.Root), Contains("Puzzled"));
  EXPECT_TRUE(IsShown(*views.TimeRangeButtons.AllTime.Active));

  Press("Back");
  Press("Back");
  EXPECT_THAT(TextsIn(*scene), IsEmpty());
}

TEST_F(InAppAchievements, ListingsFollowTheStatisticsFromOneOpeningToTheNext) {
  Open("OpenAchievementBrowser");
  auto& matches = Flags().Listings.Matches;
  EXPECT_FALSE(IsShown(*matches.AllTime.FifteenThousand->AchievedIcon));
  Press("Back");

  Stats().AllTime.Totals.Matches = 15'000;
  // The listing is brought up to date by the time the browser has opened again; the total was
  // changed while it was closed. 15'000 matches reach that goal exactly, the 20'000 row stays
  // locked, and so does the weekly one, whose statistics are untouched.
  Open("OpenAchievementBrowser");
  EXPECT_TRUE(IsShown(*matches.AllTime.FifteenThousand->AchievedIcon));
  EXPECT_FALSE(IsShown(*matches.AllTime.FifteenThousand->LockedName));
  EXPECT_TRUE(IsShown(*matches.AllTime.TwentyThousand->LockedName));
  EXPECT_TRUE(IsShown(*matches.ThisWeek.Thousand->LockedName));
  EXPECT_EQ(matches.AllTime.HundredThousand->LockedName->GetText(), "100000 Matches");
}

}  // namespace

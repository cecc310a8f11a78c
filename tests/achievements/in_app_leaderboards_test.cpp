/*
 * Walks through two leaderboard interfaces by pressing their buttons and compares what is on
 * screen, along with the codes that are sent out to fetch scores. The Navigator tests open the one
 * built around LeaderboardsManager and LeaderboardView, the Panels tests the one of
 * VelkosPlusLeaderboards. The checks need no downloaded scores: one test records the requests,
 * others hand in the values or call the methods that follow a download.
 */
#include <gmock/gmock.h>

#include "achievements/leaderboards/velkos_leaderboards_system.h"
#include "achievements/leaderboards/velkos_plus_leaderboards.h"
#include "achievements/leaderboards_manager.h"
#include "framework/current_content.h"
#include "framework/settings_utils.h"
#include "plus_stage.h"
#include "records/velkos_plus_stats_and_events_base.h"

namespace {

using namespace Brevmoor::Common;
using namespace Brevmoor::VelkosPlus;
using namespace Engine;
using namespace testing;

// Takes the place of the score view and notes each requested code instead of loading anything.
struct ScoreSource final : VelkosPlusLeaderboardView {
  std::vector<std::string> Asked;
  void LoadScores(const std::string& leaderboardCode) override { Asked.push_back(leaderboardCode); }
};

using Navigator = Testing::PlusStage;

TEST_F(Navigator, TheLeaderboardsOptionStartsOnAndIsRemembered) {
  LoadPlus();
  EXPECT_TRUE(LeaderboardsManager::LoginToLeaderboards);
  EXPECT_EQ(SettingsUtils::GetInt("LoginToLeaderboards"), 1);
  LeaderboardsManager::ToggleLeaderboards();
  Frame();
  Restart();
  LoadPlus();
  EXPECT_FALSE(LeaderboardsManager::LoginToLeaderboards);
}

TEST_F(Navigator, ASecondViewGivesWayOnlyToOneThatIsAlive) {
  LoadPlus();
  const Engine::Ref<LeaderboardView> first = LeaderboardView::Instance;
  // A newcomer is gone by the next frame while the first view lives. Once that one is destroyed
  // with its object, the view of the next load has to take over Instance.
  Object& second = Load([](Object& root) { root.Add<LeaderboardView>(); });
  Frame();
  EXPECT_EQ(second.Get<LeaderboardView>(), nullptr);
  EXPECT_EQ(LeaderboardView::Instance.Get(), first.Get());

  scene->Children().front()->Destroy();
  LoadPlus();
  EXPECT_TRUE(LeaderboardView::Instance && VelkosPlusLeaderboardView::Instance);
}

TEST_F(Navigator, ChoicesNameALeaderboard) {
  ScoreSource& source = Make<ScoreSource>();
  Open("OpenLeaderboardNavigator");
  // Won is chosen before any category, which gives the code WonTM with no category part.
  VelkosLeaderboardsSystem::Instance->OnSelectedButtonBackToSubcategories();
  VelkosLeaderboardsSystem::Instance->OnSelectedSubcategoryWon();

  for (const char* button : {"Classic", "Clears", "Today", "All Time"}) Press(button);
  const auto& bars = LeaderboardView::Instance->TimeRangeActiveBar;
  EXPECT_TRUE(IsShown(*bars.AllTime) && !IsShown(*bars.Today) && !IsShown(*bars.ThisMonth));

  CurrentContent::LeaderboardsCode = "Food";
  for (const char* button : {"Back", "Best Time"}) Press(button);
  // A code is put together from content, category, statistic and time range: Food, SCla, BtTm and
  // TM give FoodSClaBtTmTM. The range is TM again after Back, although All Time was the last one
  // chosen.
  EXPECT_THAT(source.Asked, ElementsAre("WonTM", "SClaClrsTM", "SClaClrsTD", "SClaClrsAT", "FoodSClaBtTmTM"));
  EXPECT_THAT(TextsIn(*scene), AllOf(IsSupersetOf({"Classic", "Best Time"}), Not(Contains("Clears"))));
}

TEST_F(Navigator, ACategoryOffersItsOwnStatistics) {
  const std::tuple<const char*, const char*, std::vector<std::string>> categories[] = {
      {"Totals", "Ttal", {"Total Matches", "Play Time", "Points"}},
      {"Cube Attack",
       "SCAt",
       {"Total Matches", "Play Time", "Points", "Most Matches", "Best Time", "Best Score"}},
      {"Puzzles", "SPzl", {"Clears"}},
      {"Versus", "VCla", {"Played", "Play Time", "Won"}},
      {"Timed", "STLm", {"Total Matches", "Play Time"}},
      {"2 Minutes", "S2Mn", {"Clears", "Total Matches", "Most Matches"}},
  };
  Open("OpenLeaderboardNavigator");
  // The entry is copied, so adding the two headings to texts leaves the table as it is.
  for (auto [name, code, texts] : categories) {
    Press(name);
    texts.insert(texts.begin(), {"Leaderboards", name});
    EXPECT_EQ(TextsIn(*scene), texts);
    EXPECT_EQ(*LeaderboardsManager::CategoryCode, code);
    Press("Back");
  }
}

TEST_F(Navigator, AScoreCellIsWordedAfterTheStatistic) {
  // Best times are in hundredths of a second, play times in seconds: 12300 is 123 seconds,
  // 02:03:00, and 3700 is 3600 + 60 + 40. An empty statistic or a value that is not a number
  // leaves the old text in the cell.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"Clrs", "3", "3 times"},      {"BtMa", "40", "40 mtchs"},    {"Pnts", "90", "90 pnts"},
      {"BtTm", "12300", "02:03:00"}, {"Pytm", "3700", "1h 1m 40s"}, {"", "5", "before"},
      {"BtTm", "12x", "before"},     {"Pytm", "nan", "before"},     {"Pnts", "", "before"},
  };
  Open("OpenLeaderboardNavigator");
  Label& cell = *LeaderboardView::Instance->Scores.Overall[4]->Score;
  for (const auto& [code, value, expected] : cases) {
    cell.SetText("before");
    LeaderboardsManager::SubcategoryCode = code;
    // Rows -1 and 10 have to be tolerated; only row 4 is the cell that is read afterwards.
    for (int row : {-1, 4, 10}) {
      VelkosPlusLeaderboardView::Instance->DisplayScoreValueBasedOnVelkosSubCategory(row, value);
    }
    EXPECT_EQ(cell.GetText(), expected) << code << ' ' << value;
  }
  LeaderboardView::Instance->ClearAllListings();
  EXPECT_EQ(cell.GetText(), "");
}

// Opens protected members to the tests through member pointers, without an object of this type.
struct Inside : VelkosPlusLeaderboards {
  using VelkosPlusLeaderboards::DownloadOverallLBSuccess;
  using VelkosPlusLeaderboards::ReturnScoreTextBasedOnType;
  using VelkosPlusLeaderboards::ShowOverallScores;
};

class Panels : public Testing::PlusStage {
 protected:
  Panels() { Open("OpenLeaderboardPanels"); }

  static VelkosPlusLeaderboards& Boards() { return *VelkosPlusLeaderboards::Instance; }
  static long RowsShown() {
    return std::ranges::count_if(Boards().LBView.Scores.Overall,
                                 [](auto& row) { return IsShown(*row->Score); });
  }
};

TEST_F(Panels, BackRetracesEveryStepEvenOutOfTheLoadingState) {
  const std::vector<const char*> paths[] = {{"Timed", "5 Minutes", "Clears"},
                                            {"Auto-Rotate", "Totals", "Points"},
                                            {"Matches", "50 Matches", "Best Time"},
                                            {"Versus", "Won"}};
  for (const auto& path : paths) {
    // A stack of the texts seen before each press. Versus and Won leave two entries, and each Back
    // has to bring up the one on top.
    std::vector<std::vector<std::string>> seen;
    for (const char* button : path) {
      seen.push_back(TextsIn(*scene));
      Press(button);
    }
    EXPECT_TRUE(IsShown(*Boards().LBView.LoadingText));
    for (; !seen.empty(); seen.pop_back()) {
      Press("Back");
      EXPECT_EQ(TextsIn(*scene), seen.back());
    }
  }
  Press("Back");
  EXPECT_FALSE(IsShown(*Boards().UI));
}

TEST_F(Panels, AStatisticSetsTheTitleAndTheWording) {
  using B = VelkosPlusLeaderboards;
  // The order of the rows matters: a statistic that the method does not take, as Matches for
  // SpClassic, leaves the title and wording of the row before. Scores are worded by the last
  // statistic taken, 12345 hundredths as 123.45 and a count of 1 in the singular; text that is no
  // number comes back as it is.
  const struct {
    void (B::*open)(std::string_view);
    const char *stat, *title, *score, *worded;
  } cases[] = {
      {&B::Velk_Show_LB_Overall_Totals, "Xp", "Overall Total XP", "7", "7 points"},
      {&B::Velk_Show_LB_SpCubeAttack, "BestMatches", "Cube Attack Mode Best Matches", "7", "7 matches"},
      {&B::Velk_Show_LB_SpClassic, "Matches", "Cube Attack Mode Best Matches", "8", "8 matches"},
      {&B::Velk_Show_LB_SpRotateUpLeft, "BestTime", "Rotate Up Left Mode Best Time", "12345", "123.45"},
      {&B::Velk_Show_LB_SpMatchesTotals, "Time", "Matches Modes Total Playtime", "6000", "60"},
      {&B::Velk_Show_LB_SpMatchesTotals, "", "Matches Modes Total Playtime", "soon", "soon"},
      {&B::Velk_Show_LB_CoOpClassic, "Clears", "Co-Op Classic Mode Total Clears", "1", "1 time"},
      {&B::Velk_Show_LB_VsClassic, "Won", "Versus Classic Mode Total Won", "0", "0 times"},
  };
  for (const auto& c : cases) {
    (Boards().*c.open)(c.stat);
    EXPECT_EQ(Boards().Header.LeaderboardName->GetText(), c.title);
    EXPECT_EQ((Boards().*&Inside::ReturnScoreTextBasedOnType)(c.score), c.worded);
    EXPECT_FALSE(IsShown(*Boards().Header.LeaderboardName));
  }
}

TEST_F(Panels, DownloadedRowsAppearOneByOneWhileTheLeaderboardShows) {
  Boards().Pressed_ThisWeek();
  (Boards().*&Inside::DownloadOverallLBSuccess)();
  Boards().Pressed_Back();
  EXPECT_TRUE(IsShown(*Boards().Panel.Leaderboard) && !IsShown(*Boards().LBView.LoadingText));
  const auto& buttons = Boards().LBView.TimeRangeButtons;
  EXPECT_TRUE(IsShown(*buttons.ThisMonth.Active) && IsShown(*buttons.Today.Inactive));

  Boards().Start((Boards().*&Inside::ShowOverallScores)(10));
  Wait(0.38f);
  EXPECT_EQ(RowsShown(), 3);
  // Rows come at intervals, three of ten within 0.38 seconds. Leaving for the main categories
  // stops the run: a full second later only one more has appeared.
  Boards().Velk_Show_Panel_Catagory_Main();
  Wait(1);
  EXPECT_EQ(RowsShown(), 4);
}

}  // namespace

/*
 * Declares the panel screen of the leaderboards and the groups of screen objects it works on.
 * Categories and types each have a list that occurs twice, once for headers and once for panels,
 * so a single pointer to member names both halves of a screen. The Velk_Show_ methods each carry
 * one fixed pointer into the private ShowPanel or ShowLeaderboard, which share the code that turns
 * everything off. The protected methods are for a derived class that obtains scores: it reports
 * success first and reveals the rows after that.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "achievements/leaderboards/leaderboard_view.h"

namespace Brevmoor::VelkosPlus {

// A scoped enum has int as its underlying type unless told otherwise, so this declaration is
// enough to hold a value of it below.
enum class StatTimeRange;

// The groups of modes. Main is the top panel, on which Back closes the screen; the other three lie
// one step below it.
struct LBsViewCatatoriesList {
  using Field = Engine::Ref<Engine::RectTransform> LBsViewCatatoriesList::*;

  Engine::Ref<Engine::RectTransform> Main, SpRotate, SpTimeLimit, SpMatches;
};

// The modes and the totals, each with a row in kTypes that gives its title, parent and statistics.
// A member added here needs such a row, or it is neither hidden nor found.
struct LBsViewTypesList {
  using Field = Engine::Ref<Engine::RectTransform> LBsViewTypesList::*;

  Engine::Ref<Engine::RectTransform> OverallTotals, SpClassic, SpCubeAttack, SpStationary, SpRotateTotals,
      SpRotateUp, SpRotateDown, SpRotateLeft, SpRotateRight, SpRotateUpLeft, SpRotateUpRight,
      SpRotateDownLeft, SpRotateDownRight, SpTimeLimitTotals, Sp1Minute, Sp2Minutes, Sp5Minutes,
      SpMatchesTotals, Sp20Matches, Sp50Matches, Sp100Matches, SpPoker, CoOpClassic, VsClassic;
};

// Each category or type header pairs with the panel of the same name in LBsViewPanelsList.
// LeaderboardName is the leaderboard's title, put together from type and statistic.
struct LBsViewHeadersList {
  LBsViewCatatoriesList Catagories;
  LBsViewTypesList Types;
  Engine::Ref<Engine::Label> LeaderboardName;
};

// Leaderboard is a single panel shared by all types, unlike the others, which have one each.
struct LBsViewPanelsList {
  LBsViewCatatoriesList Catagories;
  LBsViewTypesList Types;
  Engine::Ref<Engine::RectTransform> Leaderboard;
};

// The parts of the opened leaderboard. FriendsText and OverallText are hidden with the rows when
// the loading state begins.
struct LBViewList {
  LeaderboardViewTimeRangeButtonsList TimeRangeButtons;
  LeaderboardViewScoreListingsList Scores;
  Engine::Ref<Engine::Label> LoadingText, FriendsText, OverallText;
};

// Times is a count, as in "3 times", and Time is a duration kept in hundredths.
enum class LBDisplayType { Time, Points, Matches, Times };

// The leaderboards as panels: a category's panel leads to a type's, and that to one leaderboard for each
// statistic. There is no source of scores, so an opened leaderboard stays in its loading state.
class VelkosPlusLeaderboards : public VelkosPlusLeaderboardsBase {
  using Catagory = LBsViewCatatoriesList;
  using Type = LBsViewTypesList;
  using Stat = std::string_view;

 public:
  static constexpr float LeaderboardScoreListingDelay = 0.1f;  // Seconds between two rows.

  static inline Engine::Ref<VelkosPlusLeaderboards> Instance;

  // The root of the screen; Back on the main panel hides it, and showing any panel brings it up
  // again.
  Engine::Ref<Engine::RectTransform> UI;
  LBsViewHeadersList Header;
  LBsViewPanelsList Panel;
  LBViewList LBView;
  // Starts as Time, the first value, and is set when a leaderboard is opened for a statistic that
  // the type has.
  LBDisplayType CurrentLBDisplayType{};
  // Kept when another leaderboard is opened, so the range pressed last stays in force.
  StatTimeRange CurrentTimeRange{};

  // The names of the statistics for which a type has a leaderboard.
  static std::vector<std::string_view> StatsOf(Type::Field type);

  void Velk_Show_Panel_Catagory_Main() { ShowPanel(&Catagory::Main); }
  void Velk_Show_Panel_Catagory_SpRotate() { ShowPanel(&Catagory::SpRotate); }
  void Velk_Show_Panel_Catagory_SpTimeLimit() { ShowPanel(&Catagory::SpTimeLimit); }
  void Velk_Show_Panel_Catagory_SpMatches() { ShowPanel(&Catagory::SpMatches); }

  // Opens the type's panel and makes it the one that Back returns to from a loading leaderboard.
  void Velk_Show_Panel_Type_OverallTotals() { ShowPanel(&Type::OverallTotals); }
  void Velk_Show_Panel_Type_SpClassic() { ShowPanel(&Type::SpClassic); }
  void Velk_Show_Panel_Type_SpCubeAttack() { ShowPanel(&Type::SpCubeAttack); }
  void Velk_Show_Panel_Type_SpStationary() { ShowPanel(&Type::SpStationary); }
  void Velk_Show_Panel_Type_SpRotateTotals() { ShowPanel(&Type::SpRotateTotals); }
  void Velk_Show_Panel_Type_SpRotateUp() { ShowPanel(&Type::SpRotateUp); }
  void Velk_Show_Panel_Type_SpRotateDown() { ShowPanel(&Type::SpRotateDown); }
  void Velk_Show_Panel_Type_SpRotateLeft() { ShowPanel(&Type::SpRotateLeft); }
  void Velk_Show_Panel_Type_SpRotateRight() { ShowPanel(&Type::SpRotateRight); }
  void Velk_Show_Panel_Type_SpRotateUpLeft() { ShowPanel(&Type::SpRotateUpLeft); }
  void Velk_Show_Panel_Type_SpRotateUpRight() { ShowPanel(&Type::SpRotateUpRight); }
  void Velk_Show_Panel_Type_SpRotateDownLeft() { ShowPanel(&Type::SpRotateDownLeft); }
  void Velk_Show_Panel_Type_SpRotateDownRight() { ShowPanel(&Type::SpRotateDownRight); }
  void Velk_Show_Panel_Type_SpTimeLimitTotals() { ShowPanel(&Type::SpTimeLimitTotals); }
  void Velk_Show_Panel_Type_Sp1Minute() { ShowPanel(&Type::Sp1Minute); }
  void Velk_Show_Panel_Type_Sp2Minutes() { ShowPanel(&Type::Sp2Minutes); }
  void Velk_Show_Panel_Type_Sp5Minutes() { ShowPanel(&Type::Sp5Minutes); }
  void Velk_Show_Panel_Type_SpMatchesTotals() { ShowPanel(&Type::SpMatchesTotals); }
  void Velk_Show_Panel_Type_Sp20Matches() { ShowPanel(&Type::Sp20Matches); }
  void Velk_Show_Panel_Type_Sp50Matches() { ShowPanel(&Type::Sp50Matches); }
  void Velk_Show_Panel_Type_Sp100Matches() { ShowPanel(&Type::Sp100Matches); }
  void Velk_Show_Panel_Type_SpPoker() { ShowPanel(&Type::SpPoker); }
  void Velk_Show_Panel_Type_CoOpClassic() { ShowPanel(&Type::CoOpClassic); }
  void Velk_Show_Panel_Type_VsClassic() { ShowPanel(&Type::VsClassic); }

  // A statistic that the type does not have leaves the title and the wording as they were.
  void Velk_Show_LB_Overall_Totals(Stat stat) { ShowLeaderboard(&Type::OverallTotals, stat); }
  // `stat` is matched letter for letter with the names from StatsOf, for example "BestScore".
  void Velk_Show_LB_SpClassic(Stat stat) { ShowLeaderboard(&Type::SpClassic, stat); }
  void Velk_Show_LB_SpCubeAttack(Stat stat) { ShowLeaderboard(&Type::SpCubeAttack, stat); }
  void Velk_Show_LB_SpStationary(Stat stat) { ShowLeaderboard(&Type::SpStationary, stat); }
  void Velk_Show_LB_SpRotateTotals(Stat stat) { ShowLeaderboard(&Type::SpRotateTotals, stat); }
  void Velk_Show_LB_SpRotateUp(Stat stat) { ShowLeaderboard(&Type::SpRotateUp, stat); }
  void Velk_Show_LB_SpRotateDown(Stat stat) { ShowLeaderboard(&Type::SpRotateDown, stat); }
  void Velk_Show_LB_SpRotateLeft(Stat stat) { ShowLeaderboard(&Type::SpRotateLeft, stat); }
  void Velk_Show_LB_SpRotateRight(Stat stat) { ShowLeaderboard(&Type::SpRotateRight, stat); }
  void Velk_Show_LB_SpRotateUpLeft(Stat stat) { ShowLeaderboard(&Type::SpRotateUpLeft, stat); }
  void Velk_Show_LB_SpRotateUpRight(Stat stat) { ShowLeaderboard(&Type::SpRotateUpRight, stat); }
  void Velk_Show_LB_SpRotateDownLeft(Stat stat) { ShowLeaderboard(&Type::SpRotateDownLeft, stat); }
  void Velk_Show_LB_SpRotateDownRight(Stat stat) { ShowLeaderboard(&Type::SpRotateDownRight, stat); }
  void Velk_Show_LB_SpTimeLimitTotals(Stat stat) { ShowLeaderboard(&Type::SpTimeLimitTotals, stat); }
  void Velk_Show_LB_Sp1Minute(Stat stat) { ShowLeaderboard(&Type::Sp1Minute, stat); }
  void Velk_Show_LB_Sp2Minutes(Stat stat) { ShowLeaderboard(&Type::Sp2Minutes, stat); }
  void Velk_Show_LB_Sp5Minutes(Stat stat) { ShowLeaderboard(&Type::Sp5Minutes, stat); }
  void Velk_Show_LB_SpMatchesTotals(Stat stat) { ShowLeaderboard(&Type::SpMatchesTotals, stat); }
  void Velk_Show_LB_Sp20Matches(Stat stat) { ShowLeaderboard(&Type::Sp20Matches, stat); }
  void Velk_Show_LB_Sp50Matches(Stat stat) { ShowLeaderboard(&Type::Sp50Matches, stat); }
  void Velk_Show_LB_Sp100Matches(Stat stat) { ShowLeaderboard(&Type::Sp100Matches, stat); }
  void Velk_Show_LB_SpPoker(Stat stat) { ShowLeaderboard(&Type::SpPoker, stat); }
  void Velk_Show_LB_CoOpClassic(Stat stat) { ShowLeaderboard(&Type::CoOpClassic, stat); }
  void Velk_Show_LB_VsClassic(Stat stat) { ShowLeaderboard(&Type::VsClassic, stat); }

  void Pressed_Today();
  // What this screen calls a week is the statistics' month.
  void Pressed_ThisWeek();
  void Pressed_AllTime();
  // Goes one step up: from a leaderboard that is loading to the last panel, from a type to its
  // category, from a category to Main, and from Main out of the screen.
  void Pressed_Back();

  // Where a source of scores would come in.
  void DownloadFriendsLB() {}
  void DownloadOverallLB() {}

 protected:
  // What it would call once a download had ended.
  void DownloadFriendsLBSuccess() { ShowDownloaded(); }
  void DownloadOverallLBSuccess() { ShowDownloaded(); }
  void DownloadFriendsLBError();
  void DownloadOverallLBError();
  // To be started after ShowDownloaded, because RevealRows gives up when the leaderboard panel is
  // hidden.
  Engine::Routine ShowFriendsScores(int numScores) { return RevealRows(LBView.Scores.Friends, numScores); }
  Engine::Routine ShowOverallScores(int numScores) { return RevealRows(LBView.Scores.Overall, numScores); }
  // A text that is no whole number comes back as it is.
  std::string ReturnScoreTextBasedOnType(const std::string& score) const;

 private:
  using Rows = std::vector<Engine::Ref<LeaderboardViewScoreEntry>>;

  void OnCreate() override { Instance = this; }
  void ShowRootAndTurnOffAllElements();
  void ShowPanel(Catagory::Field catagory);
  void ShowPanel(Type::Field type);
  // The other two overloads find the header and panel and call this one, which does the switching.
  void ShowPanel(Engine::RectTransform& header, Engine::RectTransform& panel);
  void ShowLeaderboard(Type::Field type, Stat stat);
  void ShowTimeRange(StatTimeRange range);
  void StartLBDownload();
  void ShowLoadingText();
  void ShowDownloaded();
  Engine::Routine RevealRows(Rows rows, int numScores);

  // Set together by ShowPanel, so testing one of them is enough.
  Engine::Ref<Engine::RectTransform> lastHeader_, lastPanel_;
};

}  // namespace Brevmoor::VelkosPlus

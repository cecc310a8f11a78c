#pragma once

#include <array>
#include <string>
#include <vector>

#include "achievements/table/achievement_table.h"
#include "achievements/table/achievements_views.h"
#include "engine/core/component.h"

namespace Brevmoor::VelkosPlus {

// The game's own achievements, which have nothing to do with the game service's, and their browser.
class VelkosPlusAchievements : public Engine::Component {
 public:
  static constexpr int NUM_TOTAL_ACHIEVEMENTS = 1894;
  static constexpr const char* ACH_PREFIX = "ACH_";

  static inline Engine::Ref<VelkosPlusAchievements> Instance;

  VelkosPlusAchievements();

  // Flags and evaluation.

  // Both go by the index in AchievementTable(). A flag is false until the load has come to it.
  std::array<bool, NUM_TOTAL_ACHIEVEMENTS> Entries{};
  std::vector<std::string> AchievementName;

  // Everything that can be evaluated, without toasts.
  void SetAchievementsFromStats();
  void SetAchievements_LevelAndTotals(bool showPopUp);
  void SetAchievements_Levels(bool showPopUp) { Evaluate("Levels", showPopUp); }
  void SetAchievements_Matches(bool showPopUp) { Evaluate("Matches", showPopUp); }
  void SetAchievements_Time(bool showPopUp) { Evaluate("Time", showPopUp); }
  void SetAchievements_Points(bool showPopUp) { Evaluate("Points", showPopUp); }
  void SetAchievements_SpClassic(bool showPopUp) { Evaluate("SpClassic", showPopUp); }
  void SetAchievements_CubeAttack(bool showPopUp) { Evaluate("SpCubeAttack", showPopUp); }

  // The other categories hold their places in the table, but no statistic is tied to their rows.
  void SetAchievements_SpStationary(bool) {}
  void SetAchievements_SpRotateTotals(bool) {}
  void SetAchievements_SpRotateUp(bool) {}
  void SetAchievements_SpRotateDown(bool) {}
  void SetAchievements_SpRotateLeft(bool) {}
  void SetAchievements_SpRotateRight(bool) {}
  void SetAchievements_SpRotateUpLeft(bool) {}
  void SetAchievements_SpRotateUpRight(bool) {}
  void SetAchievements_SpRotateDownLeft(bool) {}
  void SetAchievements_SpRotateDownRight(bool) {}
  void SetAchievements_SpTimeLimtTotals(bool) {}
  void SetAchievements_Sp1Min(bool) {}
  void SetAchievements_Sp2Mins(bool) {}
  void SetAchievements_Sp5Mins(bool) {}
  void SetAchievements_MatchesTotals(bool) {}
  void SetAchievements_Sp20MatchesMode(bool) {}
  void SetAchievements_Sp50Matches(bool) {}
  void SetAchievements_Sp100Matches(bool) {}
  void SetAchievements_CoOpClassic(bool) {}
  void SetAchievements_VsClassic(bool) {}
  void SetAchievements_SpPoker(bool) {}
  void SetAchievements_SpPuzzles(bool) {}

  // The browser: a view of the categories, and for each category its listings in one time range.

  using Catagory = AchievementsCatagory;

  Catagory CurrentCatagory = Catagory::All;
  StatTimeRange CurrentTimeRange{};
  Engine::Ref<Engine::Object> UI;
  VelkosAchievementsHeadersList Headers;
  VelkosAchievementsViewsList Views;
  VelkosAchievementsListingsList Listings;

  void TurnOn_CatagoriesView();
  void TurnOn_LevelsView() { TurnOnView(Catagory::Levels); }
  void TurnOn_MatchesView() { TurnOnView(Catagory::Matches); }
  void TurnOn_SpClassicView() { TurnOnView(Catagory::SpClassic); }
  void TurnOn_SpPuzzlesView() { TurnOnView(Catagory::SpPuzzles); }
  void TurnOn_SpCubeAttackView() { TurnOnView(Catagory::SpCubeAttack); }
  void TurnOn_SpStationaryView() { TurnOnView(Catagory::SpStationary); }
  void TurnOn_SpRotateView() { TurnOnView(Catagory::SpRotate); }
  void TurnOn_SpTimeLimitView() { TurnOnView(Catagory::SpTimeLimit); }
  void TurnOn_SpMatchesView() { TurnOnView(Catagory::SpMatches); }
  void TurnOn_SpPokerView() { TurnOnView(Catagory::SpPoker); }
  void TurnOn_CoOpClassicView() { TurnOnView(Catagory::CoOpClassic); }
  void TurnOn_VsClassicView() { TurnOnView(Catagory::VsClassic); }

  void Pressed_Today();
  // What the browser calls a week is the statistics' month.
  void Pressed_ThisWeek();
  void Pressed_AllTime();
  void BackButtonPressed();

  // The scene chooses each listing's face; the listings know nothing of the flags.
  static void SetAchievementListingToAchieved(Common::AchievementsViewListing& listing);
  static void SetAchievementListingToLocked(Common::AchievementsViewListing& listing);

 protected:
  Engine::Routine ResetLocalAchievements();
  Engine::Routine SetAchievementsFromStatsOnceLoaded();
  void AchieveAchievement(int achievementNum, bool showPopUp);

 private:
  void OnCreate() override;
  Engine::Routine LoadLocalAchievements();
  Engine::Routine VisitInBatches(void (VelkosPlusAchievements::*visit)(int achievementNum));
  void LoadLocalAchievement(int achievementNum);
  void ResetLocalAchievement(int achievementNum);
  void Evaluate(std::string_view category, bool showPopUp);

  void TurnOffAllViews();
  void TurnOnView(Catagory catagory);
  void TurnOnTimeRangeButtonsBasedOnTimeRange();
  void SwitchTimeRangeBasedOnCurrentCatagory(StatTimeRange range);
};

}  // namespace Brevmoor::VelkosPlus

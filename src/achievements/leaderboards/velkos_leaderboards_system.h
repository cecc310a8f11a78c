/*
 * Holds the screen objects of the leaderboard navigator and the handlers for its choices. The two
 * lists have one member for each category and one for each statistic, and each list is used more
 * than once, so that one pointer to member finds the matching object in each use. Each selection
 * handler passes such a pointer to the private Select, whose overloads handle the two steps of the
 * choice.
 */
#pragma once

#include "achievements/leaderboards/leaderboard_view.h"

namespace Brevmoor::VelkosPlus {

// Used for the navigator's own headers and for the leaderboard's heading. A member added here
// needs a row in kCategories, since selecting and hiding work from that table.
struct VelkosLeaderboardsCategoryList {
  using Field = Engine::Ref<Engine::Object> VelkosLeaderboardsCategoryList::*;

  Engine::Ref<Engine::Object> Totals, SpClassic, SpCubeAttack, SpStationary, SpRotateModes, SpRotateUpLeft,
      SpRotateUp, SpRotateUpRight, SpRotateLeft, SpRotateRight, SpRotateDownLeft, SpRotateDown,
      SpRotateDownRight, SpTimeLimitModes, Sp1Minute, Sp2Minutes, Sp5Minutes, SpMatchesModes, Sp20Matches,
      Sp50Matches, Sp100Matches, SpPoker, SpPuzzles, CoOpClassic, VsClassic;
};

// Serves both as the list of buttons and as the list of headers, with Field as the key common to
// the two.
struct VelkosLeaderboardsSubcategoryList {
  using Field = Engine::Ref<Engine::Object> VelkosLeaderboardsSubcategoryList::*;

  Engine::Ref<Engine::Object> Clears, Played, Matches, Playtime, Points, BestMatches, BestTime, BestScore,
      Won;
};

// The leaderboard's heading: the chosen category and, after the second step, the chosen statistic.
struct VelkosLeaderboardsHeaderList {
  VelkosLeaderboardsCategoryList Category;
  VelkosLeaderboardsSubcategoryList Subcategory;
};

// The leaderboard navigator: the player chooses a category, and then one of its statistics.
class VelkosLeaderboardsSystem final : public VelkosPlusLeaderboardsBase {
  using Category = VelkosLeaderboardsCategoryList;
  using Subcategory = VelkosLeaderboardsSubcategoryList;

 public:
  static inline Engine::Ref<VelkosLeaderboardsSystem> Instance;

  VelkosLeaderboardsCategoryList CategoryHeader;
  // The buttons of the second step; selecting a category activates just those that its row lists.
  VelkosLeaderboardsSubcategoryList SubcategoryButtonRoot;
  VelkosLeaderboardsHeaderList LeaderboardHeader;

  // The argument's type, a pointer into the category list, picks the first Select overload.
  void OnSelectedCategoryTotals() { Select(&Category::Totals); }
  void OnSelectedCategorySpClassic() { Select(&Category::SpClassic); }
  void OnSelectedCategorySpCubeAttack() { Select(&Category::SpCubeAttack); }
  void OnSelectedCategorySpStationary() { Select(&Category::SpStationary); }
  void OnSelectedCategorySpRotateModes() { Select(&Category::SpRotateModes); }
  void OnSelectedCategorySpRotateUpLeft() { Select(&Category::SpRotateUpLeft); }
  void OnSelectedCategorySpRotateUp() { Select(&Category::SpRotateUp); }
  void OnSelectedCategorySpRotateUpRight() { Select(&Category::SpRotateUpRight); }
  void OnSelectedCategorySpRotateLeft() { Select(&Category::SpRotateLeft); }
  void OnSelectedCategorySpRotateRight() { Select(&Category::SpRotateRight); }
  void OnSelectedCategorySpRotateDownLeft() { Select(&Category::SpRotateDownLeft); }
  void OnSelectedCategorySpRotateDown() { Select(&Category::SpRotateDown); }
  void OnSelectedCategorySpRotateDownRight() { Select(&Category::SpRotateDownRight); }
  void OnSelectedCategorySpTimeLimitModes() { Select(&Category::SpTimeLimitModes); }
  void OnSelectedCategorySp1Minute() { Select(&Category::Sp1Minute); }
  void OnSelectedCategorySp2Minutes() { Select(&Category::Sp2Minutes); }
  void OnSelectedCategorySp5Minutes() { Select(&Category::Sp5Minutes); }
  void OnSelectedCategorySpMatchesModes() { Select(&Category::SpMatchesModes); }
  void OnSelectedCategorySp20Matches() { Select(&Category::Sp20Matches); }
  void OnSelectedCategorySp50Matches() { Select(&Category::Sp50Matches); }
  void OnSelectedCategorySp100Matches() { Select(&Category::Sp100Matches); }
  void OnSelectedCategorySpPoker() { Select(&Category::SpPoker); }
  void OnSelectedCategorySpPuzzles() { Select(&Category::SpPuzzles); }
  void OnSelectedCategoryCoOpClassic() { Select(&Category::CoOpClassic); }
  void OnSelectedCategoryVsClassic() { Select(&Category::VsClassic); }

  // These go to the other overload and expect that a category is already chosen.
  void OnSelectedSubcategoryClears() { Select(&Subcategory::Clears); }
  void OnSelectedSubcategoryPlayed() { Select(&Subcategory::Played); }
  void OnSelectedSubcategoryMatches() { Select(&Subcategory::Matches); }
  void OnSelectedSubcategoryPlaytime() { Select(&Subcategory::Playtime); }
  void OnSelectedSubcategoryPoints() { Select(&Subcategory::Points); }
  void OnSelectedSubcategoryBestMatches() { Select(&Subcategory::BestMatches); }
  void OnSelectedSubcategoryBestTime() { Select(&Subcategory::BestTime); }
  void OnSelectedSubcategoryBestScore() { Select(&Subcategory::BestScore); }
  void OnSelectedSubcategoryWon() { Select(&Subcategory::Won); }

  // Leads back from a leaderboard to the category's statistics, going by the category code in
  // LeaderboardsManager.
  void OnSelectedButtonBackToSubcategories();

  // Hides every category's header and everything in the leaderboard's heading.
  void HideHeaders();

 private:
  // A system created later takes the place of the earlier one here.
  void OnCreate() override { Instance = this; }
  void Select(Category::Field category);
  void Select(Subcategory::Field subcategory);
};

}  // namespace Brevmoor::VelkosPlus

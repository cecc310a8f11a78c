/*
 * Groups the browser's scene references by category and by time range. ViewPerCatagory gives the
 * headers and the three ranges one shape, so a single category value finds both the header and the
 * view that belong together. That lookup goes by position and ties the order of
 * AchievementsCatagory to the order of Each(). The listings are nested the other way round from
 * the views: category outside, range inside.
 */
#pragma once

#include <array>

#include "achievements/leaderboards/leaderboard_view.h"
#include "engine/core/object.h"

// What the achievement browser shows and hides, as the scene hands it over.

namespace Brevmoor::Common {

// One achievement in the browser. It has two faces, of which one shows.
class AchievementsViewListing final : public Engine::Component {
 public:
  // Each face has its own icon, name and description, so a change of state swaps what is visible
  // and rewrites no text. ShowFace dereferences all six, so they must be set before it runs.
  Engine::Ref<Engine::Image> LockedIcon, AchievedIcon;
  Engine::Ref<Engine::Label> LockedName, LockedDescription, AchievedName, AchievedDescription;
};

}  // namespace Brevmoor::Common

namespace Brevmoor::VelkosPlus {

// The values double as positions: after All at 0, they run from 1 to 12 in the order of
// ViewPerCatagory::Each(). A new category has to go into both at the same place, or views would
// open under the wrong category.
enum class AchievementsCatagory {
  All,  // The view of the categories themselves.
  Levels,
  Matches,
  SpClassic,
  SpPuzzles,
  SpCubeAttack,
  SpStationary,
  SpRotate,
  SpTimeLimit,
  SpMatches,
  SpPoker,
  CoOpClassic,
  VsClassic,
};

struct ViewPerCatagory {
  Engine::Ref<Engine::Object> Lvls, Matches, SpClassic, SpPuzzles, SpCubeAttack, SpStationary, SpRotate,
      SpTimeLimit, SpMatches, SpPoker, CoOpClassic, VsClassic;

  // Hands out pointers to the members themselves, so callers act on this object's references and
  // not on copies. The pointers are good only while the object lives.
  auto Each() {
    return std::array{&Lvls,     &Matches,     &SpClassic, &SpPuzzles, &SpCubeAttack, &SpStationary,
                      &SpRotate, &SpTimeLimit, &SpMatches, &SpPoker,   &CoOpClassic,  &VsClassic};
  }
  // For any category but All.
  Engine::Ref<Engine::Object>& operator[](AchievementsCatagory catagory) {
    // The minus one skips All: SpPuzzles is 4 and gets index 3, the fourth entry. For All the
    // index wraps round to a huge number and at() throws std::out_of_range.
    return *Each().at(static_cast<std::size_t>(catagory) - 1);
  }
};

// The added header lies outside Each(), so loops over the categories miss it and it must be
// switched by name.
struct VelkosAchievementsHeadersList : ViewPerCatagory {
  Engine::Ref<Engine::Object> Catagories;
};

// Root is switched on together with the chosen category's view, and Each() leaves it out too.
struct VelkosAchievementsViewTimeRangeList : ViewPerCatagory {
  Engine::Ref<Engine::Object> Root;
};

struct TimeRangeButtonsList {
  LeaderboardViewTimeRangeButtonList Today, ThisWeek, AllTime;
};

struct VelkosAchievementsViewsList {
  Engine::Ref<Engine::Object> Catagories;
  Engine::Ref<Engine::Object> Achievements;  // Holds the views of every category.
  TimeRangeButtonsList TimeRangeButtons;
  VelkosAchievementsViewTimeRangeList Today, ThisWeek, AllTime;
};

// The listings. A longer range lists what the shorter ones do, and for levels and matches some more.

using ListingRef = Engine::Ref<Common::AchievementsViewListing>;

// Each range inherits the listings of the shorter one but holds its own references. LeveledUp
// therefore exists three times, once per range, and each one has to be switched to its achieved
// face separately.
struct VelkosAchievementsListingsList_LVLS_Today {
  ListingRef LeveledUp;
};
struct VelkosAchievementsListingsList_Lvls_ThisWeek : VelkosAchievementsListingsList_LVLS_Today {
  ListingRef Lvl5;
};
// With the inherited LeveledUp and Lvl5 this makes 12 listings, against 1 for today and 2 for the
// week.
struct VelkosAchievementsListingsList_Lvls_AllTime : VelkosAchievementsListingsList_Lvls_ThisWeek {
  ListingRef Lvl10, Lvl20, Lvl30, Lvl40, Lvl50, Lvl60, Lvl70, Lvl80, Lvl90, Lvl100;
};
struct VelkosAchievementsListingsList_Levels {
  VelkosAchievementsListingsList_LVLS_Today Today;
  VelkosAchievementsListingsList_Lvls_ThisWeek ThisWeek;
  VelkosAchievementsListingsList_Lvls_AllTime AllTime;
};

struct VelkosAchievementsListingsList_Matches_Today {
  ListingRef Thousand;
};
struct VelkosAchievementsListingsList_Matches_ThisWeek : VelkosAchievementsListingsList_Matches_Today {
  ListingRef TwoThousand, ThreeThousand, FourThousand, FiveThousand, SixThousand, SevenThousand,
      EightThousand, NineThousand, TenThousand;
};
// Adds 18 listings in steps of five thousand to the 10 it inherits, thus 28.
struct VelkosAchievementsListingsList_Matches_AllTime : VelkosAchievementsListingsList_Matches_ThisWeek {
  ListingRef FifteenThousand, TwentyThousand, TwentyFiveThousand, ThirtyThousand, ThirtyFiveThousand,
      FortyThousand, FortyFiveThousand, FiftyThousand, FiftyFiveThousand, SixtyThousand, SixtyFiveThousand,
      SeventyThousand, SeventyFiveThousand, EightyThousand, EightyFiveThousand, NinetyThousand,
      NinetyFiveThousand, HundredThousand;
};
struct VelkosAchievementsListingsList_Matches {
  VelkosAchievementsListingsList_Matches_Today Today;
  VelkosAchievementsListingsList_Matches_ThisWeek ThisWeek;
  VelkosAchievementsListingsList_Matches_AllTime AllTime;
};

struct SpClassicListings {
  ListingRef Classical;
};
struct SpPuzzlesListings {
  ListingRef Puzzled;
};
struct SpCubeAttackListings {
  ListingRef Attack;
};
struct SpStationaryListings {
  ListingRef StandStill, NoRotatingAround;
};
// The eight directions share the SpRotate view here, whereas the achievement table treats each as
// a category of its own.
struct SpRotateListings {
  ListingRef LetItSpin, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight;
};
struct SpTimeLimitListings {
  ListingRef TickTock, JustAMinute, InFive, JustOneTenMinute;
};
struct SpMatchesListings {
  ListingRef MatchMaker, OneOneHundred, TwoOneHundred, ThreeOneHundred;
};
struct SpPokerListings {
  ListingRef JokersWild;
};
struct CoOpClassicListings {
  ListingRef WorkTogether;
};
struct VsClassicListings {
  ListingRef BringIt;
};

struct VelkosAchievementsListingsList {
  // For categories that list the same achievements in all three ranges. Levels and matches need
  // structs of their own because their ranges differ in length.
  template <class Listings>
  struct InEachRange {
    Listings Today, ThisWeek, AllTime;
  };

  VelkosAchievementsListingsList_Levels Lvls;
  VelkosAchievementsListingsList_Matches Matches;
  InEachRange<SpClassicListings> SpClassic;
  InEachRange<SpPuzzlesListings> SpPuzzles;
  InEachRange<SpCubeAttackListings> SpCubeAttack;
  InEachRange<SpStationaryListings> SpStationary;
  InEachRange<SpRotateListings> SpRotate;
  InEachRange<SpTimeLimitListings> SpTimeLimit;
  InEachRange<SpMatchesListings> SpMatches;
  InEachRange<SpPokerListings> SpPoker;
  InEachRange<CoOpClassicListings> CoOpClassic;
  InEachRange<VsClassicListings> VsClassic;
};

}  // namespace Brevmoor::VelkosPlus

/*
 * Builds the rows of the achievement table from short descriptions of their goals. A Unit turns
 * amounts into goals, small functions join them into stretches, and one function per kind of
 * category sorts them into a RowList of three ranges. BuildTable then combines category names with
 * these lists to make the rows. Order matters at every level, since it decides each row's index:
 * one amount added to a shared stretch would insert rows into every category that uses it and
 * shift all the rows behind them.
 */
#include "achievements/table/achievement_table.h"

#include "records/velkos_plus_stats_and_events_base.h"

namespace Brevmoor::VelkosPlus {
namespace {

using Measure = AchievementRow::Measure;

constexpr float TIME_IN_SECS_MIN = 60;
constexpr float TIME_IN_SECS_HR = 3'600;
constexpr float TIME_IN_SECS_HALF_DAY = 43'200;
constexpr float TIME_IN_SECS_1_DAY = 86'400;
constexpr float TIME_IN_SECS_1_WEEK = 604'800;
// This is 31 days, so in TimeList it carries on from the goals of 29 and 30 days.
constexpr float TIME_IN_SECS_FULL_MONTH = 2'678'400;

// Text becomes the middle of the row's id, while Value is what the row stores as its goal, in the
// base unit of the measure.
struct Goal {
  std::string Text;
  Measure Counts;
  float Value;
};
using Goals = std::vector<Goal>;

// The left list is taken by value, so a chain of sums keeps extending one list instead of copying
// it at each step. The right-hand goals go behind the left-hand ones, which makes the order of the
// operands the order of the rows.
Goals operator+(Goals goals, const Goals& more) {
  goals.insert(goals.end(), more.begin(), more.end());
  return goals;
}

// Word is only spelling and Value only scale: kHrs.Of(2) gives the text "2Hrs" and the value 2 *
// 3600 = 7200.
struct Unit {
  const char* Word;
  Measure Counts;
  float Value = 1;

  Goals Each(std::initializer_list<int> amounts) const {
    Goals goals;
    for (int amount : amounts) goals.push_back(Of(amount));
    return goals;
  }
  // Both ends are included.
  Goals Run(int first, int last, int step = 1) const {
    // The last amount is reached only if step divides the distance: Run(10, 30, 10) gives 10, 20
    // and 30, but a last of 35 would give the same three. A first above last gives no goals, and
    // step must be above zero for the loop to end.
    Goals goals;
    for (int amount = first; amount <= last; amount += step) goals.push_back(Of(amount));
    return goals;
  }
  // A goal that is spelled in a way of its own.
  Goals Named(std::string text, float amount = 1) const {
    // Word is not appended here, but the amount is still scaled, so kDays.Named("1Day") is worth
    // 86,400.
    return {{std::move(text), Counts, amount * Value}};
  }

  Goal Of(int amount) const {
    return {std::to_string(amount) + Word, Counts, static_cast<float>(amount) * Value};
  }
};

constexpr Unit kLvls{"Lvls", Measure::Levels};
// Measures the same as kMtchs and differs only in the ids, as in "Matches_100_Td" against
// "SpCubeAttack_100Mtchs_Td".
constexpr Unit kBareMatches{"", Measure::Matches};
constexpr Unit kMtchs{"Mtchs", Measure::Matches};
constexpr Unit kPts{"Pts", Measure::Points};
constexpr Unit kClears{"Clears", Measure::Clears};
constexpr Unit kPlays{"Plays", Measure::Plays};
constexpr Unit kWins{"Wins", Measure::Wins};
constexpr Unit kSeconds{"", Measure::Playtime};
constexpr Unit kMins{"Mins", Measure::Playtime, TIME_IN_SECS_MIN};
constexpr Unit kHrs{"Hrs", Measure::Playtime, TIME_IN_SECS_HR};
constexpr Unit kDays{"Days", Measure::Playtime, TIME_IN_SECS_1_DAY};
constexpr Unit kWeeks{"Weeks", Measure::Playtime, TIME_IN_SECS_1_WEEK};

// Stretches that several lists share.

Goals HalfAnHour() { return kMins.Run(10, 30, 10); }
Goals UpToADay() { return kSeconds.Named("HalfDay", TIME_IN_SECS_HALF_DAY) + kDays.Named("1Day"); }
// The first hour is the one after the last in the caller's weekly list. The half day follows 20
// hours although it is shorter, so the goals of a list do not always rise.
Goals UpToTwentyHours(int first) { return kHrs.Run(first, 10) + kHrs.Each({15, 20}) + UpToADay(); }
Goals UpToFiveDays(int firstHour) {
  return kHrs.Run(firstHour, 10) + kHrs.Run(15, 50, 5) + kHrs.Run(60, 100, 10) + UpToADay() + kDays.Run(2, 5);
}
Goals UpToAThousand(const Unit& unit) { return unit.Each({25, 50, 75, 100, 150}) + unit.Run(200, 1000, 100); }
Goals UpToTenThousand(const Unit& unit) { return unit.Run(1500, 5000, 500) + unit.Run(6000, 10'000, 1000); }
// The goals in between land after 250,000 and before 300,000, so they should lie within that gap
// if the list is to rise. An empty list leaves the gap open.
Goals QuarterMilOn(const Unit& unit, const Goals& between) {
  // As a std::string the word can be joined to the literals below, which two plain character
  // pointers could not be.
  const std::string word = unit.Word;
  return unit.Named("QuarterMil" + word, 250'000) + between + unit.Run(300'000, 450'000, 50'000) +
         unit.Named("HalfMil" + word, 500'000) + unit.Run(550'000, 700'000, 50'000) +
         unit.Named("3QuarterMil" + word, 750'000) + unit.Run(800'000, 950'000, 50'000) +
         unit.Named("Million" + word, 1'000'000);
}
Goals LongClears() { return UpToAThousand(kClears) + UpToTenThousand(kClears); }
Goals LongMatches() {
  return UpToTenThousand(kMtchs) + kMtchs.Run(15'000, 50'000, 5000) + kMtchs.Run(60'000, 100'000, 10'000);
}
Goals WeekPoints() { return kPts.Run(1000, 2000, 100) + kPts.Each({3000}); }
Goals LongPoints(int first) { return kPts.Run(first, 10'000, 1000) + kPts.Run(20'000, 100'000, 10'000); }

// The twelve row lists.

struct RowList {
  // The ranges share out the goals instead of repeating them: a later range takes up each kind of
  // goal where the earlier one stopped.
  Goals Today, ThisWeek, AllTime;
};

RowList LevelsList() {
  return {kLvls.Named("Lvled") + kLvls.Each({2}), kLvls.Run(3, 9),
          kLvls.Run(10, 100, 5) + kLvls.Run(110, 200, 10) + kLvls.Each({220, 240, 250, 260, 280, 300}) +
              kLvls.Run(325, 1000, 25)};
}

RowList MatchesList() {
  const Unit& matches = kBareMatches;
  return {matches.Run(100, 1000, 100), matches.Run(2000, 5000, 1000),
          matches.Run(6000, 10'000, 1000) + matches.Run(15'000, 100'000, 5000) +
              matches.Run(110'000, 200'000, 10'000) + matches.Each({220'000, 240'000}) +
              QuarterMilOn(matches, matches.Each({260'000, 280'000}))};
}

RowList TimeList() {
  // Different spellings can mean the same time: 120Hrs and 5Days are both 432,000 seconds, and
  // 600Hrs equals 25Days. Each is a row of its own.
  return {HalfAnHour() + kHrs.Named("Hr"), kHrs.Run(2, 5),
          kHrs.Run(6, 10) + kHrs.Run(15, 100, 5) + kHrs.Run(110, 200, 10) + kHrs.Run(250, 1000, 50) +
              UpToADay() + kDays.Run(2, 6) + kWeeks.Named("1Week") + kDays.Run(8, 13) + kWeeks.Each({2}) +
              kDays.Run(15, 20) + kWeeks.Each({3}) + kDays.Run(22, 27) + kWeeks.Each({4}) +
              kDays.Run(29, 30) + kSeconds.Named("Full_Month", TIME_IN_SECS_FULL_MONTH)};
}

RowList PointsList() {
  return {kPts.Run(100, 1000, 100), kPts.Run(1100, 2000, 100) + kPts.Run(3000, 5000, 1000),
          LongPoints(6000) + kPts.Each({150'000, 200'000}) + QuarterMilOn(kPts, {})};
}

// The caller picks the spelling of the one-hour goal, "Hr" or "1Hr". Both mean 3600 seconds, but
// the spelling is part of the id, so the two can't be swapped freely.
RowList ClassicList(const char* oneHour) {
  return {kClears.Named("Cleared") + kClears.Run(2, 3) + HalfAnHour() + kPts.Run(100, 500, 100),
          kClears.Run(5, 20, 5) + kHrs.Named(oneHour) + kHrs.Run(2, 5) + WeekPoints(),
          LongClears() + UpToFiveDays(6) + LongPoints(4000)};
}

RowList CubeAttackList() {
  return {kMtchs.Run(100, 300, 100) + HalfAnHour() + kPts.Run(100, 500, 100),
          kMtchs.Run(400, 1000, 100) + kHrs.Named("Hr") + kHrs.Run(2, 5) + WeekPoints(),
          LongMatches() + UpToFiveDays(6) + LongPoints(4000)};
}

RowList DirectionList() {
  return {kClears.Named("Cleared") + kClears.Each({2}) + kMins.Each({10, 20}) + kPts.Run(100, 300, 100),
          kClears.Each({3, 5}) + kMins.Each({30}) + kHrs.Named("1Hr") + kPts.Run(400, 1500, 100),
          kClears.Run(10, 20, 5) + UpToAThousand(kClears) + UpToTwentyHours(2) + kPts.Run(1600, 2000, 100) +
              kPts.Run(3000, 10'000, 1000)};
}

RowList TimedList(const char* oneHour) {
  return {kMtchs.Run(100, 300, 100) + HalfAnHour(),
          kMtchs.Run(400, 1000, 100) + kHrs.Named(oneHour) + kHrs.Run(2, 3), LongMatches() + UpToFiveDays(4)};
}

RowList MinutesList() {
  return {kClears.Named("Cleared") + kClears.Each({2}) + kMtchs.Each({100, 200}),
          kClears.Each({3, 5, 10}) + kMtchs.Run(300, 1000, 100),
          kClears.Each({15, 20}) + UpToAThousand(kClears) + UpToTenThousand(kMtchs) +
              kMtchs.Run(15'000, 30'000, 5000)};
}

RowList MatchModesList() {
  return {kClears.Named("Cleared") + kClears.Each({2}) + kMins.Each({10, 20}),
          kClears.Each({3, 5, 10}) + kMins.Each({30}) + kHrs.Named("1Hr") + kHrs.Run(2, 3),
          kClears.Each({15, 20}) + UpToAThousand(kClears) + UpToTwentyHours(4)};
}

RowList VersusList() {
  return {kPlays.Named("Played") + kPlays.Run(2, 3) + HalfAnHour() + kWins.Named("Won") + kWins.Run(2, 3),
          kPlays.Run(5, 20, 5) + kHrs.Named("1Hr") + kHrs.Run(2, 5) + kWins.Run(5, 20, 5),
          UpToAThousand(kPlays) + UpToTwentyHours(6) + UpToAThousand(kWins)};
}

// Gives 3 rows for today, 4 for the week and 27 for all time, thus 34 for its category.
RowList PuzzlesList() {
  return {kClears.Named("Cleared") + kClears.Run(2, 3), kClears.Run(5, 20, 5), LongClears()};
}

std::vector<AchievementRow> BuildTable() {
  std::vector<AchievementRow> table;
  // Finishes all three ranges of one category before it starts the next, so the rows of a category
  // lie together.
  const auto add = [&](std::initializer_list<const char*> categories, const RowList& list) {
    for (const char* category : categories) {
      const auto addRange = [&](const Goals& goals, const char* suffix, StatTimeRange range) {
        for (const Goal& goal : goals) {
          // The brackets make a std::string of the goal's part first, since the category is a
          // plain character pointer and can't be added to a literal. The row's Category is only a
          // view, which stays valid because the names passed below are string literals.
          table.push_back({category + ("_" + goal.Text) + suffix, category, goal.Counts, goal.Value, range});
        }
      };
      addRange(list.Today, "_Td", StatTimeRange::Today);
      // The weekly goals are stored with the ThisMonth range, which is also what the browser's
      // week button selects.
      addRange(list.ThisWeek, "_TW", StatTimeRange::ThisMonth);
      addRange(list.AllTime, "_AT", StatTimeRange::AllTime);
    }
  };
  add({"Levels"}, LevelsList());
  add({"Matches"}, MatchesList());
  add({"Time"}, TimeList());
  add({"Points"}, PointsList());
  add({"SpClassic"}, ClassicList("Hr"));
  add({"SpCubeAttack"}, CubeAttackList());
  add({"SpStationary"}, ClassicList("Hr"));
  add({"SpRotate"}, ClassicList("1Hr"));
  // Each direction gets the full list under its own name, in the order given here.
  add({"SpRotateUp", "SpRotateDown", "SpRotateLeft", "SpRotateRight", "SpRotateUpLeft", "SpRotateUpRight",
       "SpRotateDownLeft", "SpRotateDownRight"},
      DirectionList());
  add({"SpTimeLimit"}, TimedList("Hr"));
  add({"Sp1Min", "Sp2Mins", "Sp5Mins"}, MinutesList());
  add({"SpMatches"}, TimedList("1Hr"));
  add({"Sp50Matches", "Sp100Matches", "Sp200Matches"}, MatchModesList());
  add({"CoOpClassic"}, ClassicList("Hr"));
  add({"VsClassic"}, VersusList());
  add({"SpPoker"}, ClassicList("Hr"));
  add({"SpPuzzles"}, PuzzlesList());
  return table;
}

}  // namespace

const std::vector<AchievementRow>& AchievementTable() {
  // Built on the first call and kept until the program ends, so references to the rows stay valid
  // and later calls cost no rebuilding.
  static const std::vector<AchievementRow> table = BuildTable();
  return table;
}

}  // namespace Brevmoor::VelkosPlus

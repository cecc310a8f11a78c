// What is read from the lists: the better-than comparison and the rows of the previous-games list.

#include <algorithm>
#include <functional>

#include "engine/core/random.h"
#include "gameplay/velkos_game.h"
#include "records/records_table.h"
#include "records/velkos_meta_game_system.h"

namespace Brevmoor::Velkos {
namespace {

using namespace Common;
using RecordsTable::Row, RecordsTable::RowOf, RecordsTable::WithEntries;

// Taken from the list type, so the loops below and the draw follow its length. It is an int to
// match the signed slot counters.
constexpr int kSlots = std::tuple_size_v<Last100List<int>>;
constexpr int kFewestGamesCompared = 10;

// The number is left to chance so that the end-of-game message varies from game to game.
int DrawNumGames() {
  // The draw is also stored in the game's SharedInt, so the number used in a comparison can be
  // read there afterwards. With 100 slots the argument is 91: an index of 0 gives 10 games and an
  // index of 90 gives 100.
  return VelkosGame::Instance->SharedInt =
             kFewestGamesCompared + Engine::Random::Index(kSlots - kFewestGamesCompared + 1);
}

// The rows come in by value, so the caller's list keeps its order. The sort is stable, so rows
// with equal keys stay in slot order, the order in which they were added.
MetaGameDataScrollViewEntries Ordered(MetaGameDataScrollViewEntries rows, auto order, auto key) {
  std::ranges::stable_sort(rows.Data, order, key);
  return rows;
}

}  // namespace

void VelkosMetaGameSystem::SetBetterThanInfo_TimeAndScore(const Last100List<float>& times, bool timeHighToLow,
                                                          const Last100List<int>& scores) {
  VelkosGame& game = *VelkosGame::Instance;
  // One draw serves both comparisons. A second draw would replace SharedInt, which would then no
  // longer match the first result.
  const int numGames = DrawNumGames();
  game.BetterThanInfoTime = BetterThanInfo(game.Playtime, times, numGames, timeHighToLow);
  game.BetterThanInfoScore = BetterThanInfo(float(game.Score), scores, numGames, HIGH_TO_LOW);
}

// Sets only the time result; BetterThanInfoScore keeps whatever an earlier call left there.
void VelkosMetaGameSystem::SetBetterThanInfo_Time(const Last100List<float>& times, bool timeHighToLow) {
  VelkosGame& game = *VelkosGame::Instance;
  game.BetterThanInfoTime = BetterThanInfo(game.Playtime, times, DrawNumGames(), timeHighToLow);
}

// The match count is stored in BetterThanInfoScore, so a reader of that field must know from the
// mode whether it concerns points or matches.
void VelkosMetaGameSystem::SetBetterThanInfo_Matches(const Last100List<int>& matches) {
  VelkosGame& game = *VelkosGame::Instance;
  game.BetterThanInfoScore = BetterThanInfo(float(game.NumMatches), matches, DrawNumGames(), HIGH_TO_LOW);
}

void VelkosMetaGameSystem::SetBetterThanInfo_Score(const Last100List<int>& scores) {
  VelkosGame& game = *VelkosGame::Instance;
  game.BetterThanInfoScore = BetterThanInfo(float(game.Score), scores, DrawNumGames(), HIGH_TO_LOW);
}

void VelkosMetaGameSystem::SetBetterThanInfo(Mode mode) {
  const Row& row = RowOf(mode);
  const bool timeOrder = row.LongerIsBetter ? HIGH_TO_LOW : LOW_TO_HIGH;
  // The lambda is generic because the entry types differ in their fields. The tests must be `if
  // constexpr`: a plain `if` would not compile for an entry that lacks Times or Scores.
  WithEntries(row, Record, Last100, [&](auto&, auto& lists) {
    // An entry without times, such as that of Sp1Minute, keeps match counts in Scores.
    if constexpr (!requires { lists.Times; }) {
      SetBetterThanInfo_Matches(lists.Scores);
    } else if constexpr (!requires { lists.Scores; }) {
      SetBetterThanInfo_Time(lists.Times, timeOrder);
    } else {
      SetBetterThanInfo_TimeAndScore(lists.Times, timeOrder, lists.Scores);
    }
  });
}

// Refills scrollViewEntries_Played for one mode. Call it before ScrollViewEntries_Time or
// ScrollViewEntries_Score, which only sort what the last call left.
void VelkosMetaGameSystem::SetScrollViewData(Mode mode) {
  const Row& row = RowOf(mode);
  WithEntries(row, Record, Last100, [&](auto&, auto& lists) {
    if constexpr (!requires { lists.Times; }) {
      SetScrollViewData_Matches_Game(lists);
    } else if constexpr (!requires { lists.Scores; }) {
      SetScrollViewData_Time_Game(lists);
    } else {
      SetScrollViewData_Time_Score_Game(lists, row.LongerIsBetter);
    }
  });
}

void VelkosMetaGameSystem::SetScrollViewData_Time_Score_Game(const Last100TimeScoreGamesEntry& lists,
                                                             bool reverseTimeOrder) {
  scrollViewEntries_Played.Data.clear();
  for (int slot = 0; slot < kSlots; ++slot) {
    const float time = lists.Times[slot];
    // Where longer is better, the score decides whether the slot is filled, so a game with time 0
    // and score 0 is listed. In the other order that same slot is skipped, since its time must be
    // above 0.
    const bool holdsAGame = reverseTimeOrder ? lists.Scores[slot] >= 0 : time > 0;
    if (!holdsAGame) continue;
    // The row keeps its index in the lists, not its position among the rows: if slot 1 is skipped,
    // the rows carry 0, 2 and so on.
    scrollViewEntries_Played.Data.emplace_back(
        slot, lists.Games[slot], time, VelkosGame::ReturnFormattedTimePlayed(time), lists.Scores[slot]);
  }
  timeOrderIsReversed = reverseTimeOrder;
}

void VelkosMetaGameSystem::SetScrollViewData_Time_Game(const Last100TimeGamesEntry& lists) {
  scrollViewEntries_Played.Data.clear();
  for (int slot = 0; slot < kSlots; ++slot) {
    const float time = lists.Times[slot];
    if (time <= 0) continue;
    // The score is a filler 0, so sorting these rows by score leaves them in slot order.
    scrollViewEntries_Played.Data.emplace_back(slot, lists.Games[slot], time,
                                               VelkosGame::ReturnFormattedTimePlayed(time), 0);
  }
  // Must be reset, since the mode shown before may have left it true.
  timeOrderIsReversed = false;
}

void VelkosMetaGameSystem::SetScrollViewData_Matches_Game(const Last100ScoreGamesEntry& lists) {
  scrollViewEntries_Played.Data.clear();
  for (int slot = 0; slot < kSlots; ++slot) {
    // A count of 0 is a real result and is listed; only negative values are skipped.
    if (lists.Scores[slot] < 0) continue;
    scrollViewEntries_Played.Data.emplace_back(slot, lists.Games[slot], 0, "", lists.Scores[slot]);
  }
  timeOrderIsReversed = false;
}

MetaGameDataScrollViewEntries VelkosMetaGameSystem::ScrollViewEntries_Time() const {
  constexpr auto kTime = &MetaGameDataScrollViewEntry::time;
  // Two whole calls are needed because std::greater and std::less are different types and cannot
  // be the two results of one conditional expression.
  return timeOrderIsReversed ? Ordered(scrollViewEntries_Played, std::greater{}, kTime)
                             : Ordered(scrollViewEntries_Played, std::less{}, kTime);
}

MetaGameDataScrollViewEntries VelkosMetaGameSystem::ScrollViewEntries_Score() const {
  return Ordered(scrollViewEntries_Played, std::greater{}, &MetaGameDataScrollViewEntry::score);
}

}  // namespace Brevmoor::Velkos

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/recorded_mode.h"
#include "records/velkos_stats_lists.h"

namespace Brevmoor::VelkosPlus {
class VelkosEvents;
}

// What each mode keeps, queues and reports. The keys are the format of saved statistics.
namespace Brevmoor::Velkos::StatsTable {

// One statistic of one time range: its field in memory and its key in the store.
template <class T>
struct Stat {
  T* Field = nullptr;  // Null when the record does not keep this statistic.
  std::string Key;
};

// Any of the statistics records, seen in one shape.
struct Stats {
  Stat<int> Clears, Played, Won;
  Stat<float> Matches, Points;
  Stat<int> BestMatches;
  Stat<float> BestTime;
  Stat<int> BestScore;

  // Calls `step` with the field and the key of each statistic that the record keeps.
  void ForEach(auto step) const {
    const auto visit = [&](const auto&... stats) {
      ((stats.Field ? step(*stats.Field, stats.Key) : void()), ...);
    };
    visit(Clears, Played, Won, Matches, Points, BestMatches, BestTime, BestScore);
  }
};

// A key is "Velk", the mode's code, the statistic's code and the range's code. The long form also has
// "TtalOa" before a sum or count, and "Oa" before a best: "VelkS1MnOaBtMaAT", but "VelkS2MnBtMaAT".
enum class KeyForm { Long, Short };

// Where a record stands in a time range, and how its keys read.
struct Record {
  Stats (*Fields)(VelkosStatsList& range);
  const char* Code;
  KeyForm Form;

  Stats In(VelkosStatsList& range, const char* rangeCode) const;
};

using AddEvent = void (VelkosPlus::VelkosEvents::*)();

// Modes that have totals in common.
struct Family {
  Record Totals;
  AddEvent FinishedEvent, AbandonedEvent;
};

enum Best { kShortestTime = 1, kLongestTime = 2, kHighestScore = 4, kMostMatches = 8 };

// The record text of the head-up display that follows the mode's all-time best.
enum class HudRecord { None, Matches, CoOpTime };

struct Row {
  RecordedMode Mode;
  Record Own;
  const Family* Shared = nullptr;
  int Bests = 0;  // Flags of Best.
  HudRecord Hud = HudRecord::None;
  std::optional<int> Xp;
  AddEvent TotalsEvent, ResultEvent;
  const char* TimeBoard = nullptr;
  const char* ScoreBoard = nullptr;
  const char* MatchesBoard = nullptr;
};

extern const Record kOverallTotals;

const Row& RowOf(RecordedMode mode);
// Every record of a time range that has keys.
std::vector<Record> AllRecords();

}  // namespace Brevmoor::Velkos::StatsTable

/*
 * Ties each mode that has records to the members that hold them and to the key parts they are
 * saved under. RowOf finds a mode's row, the row builds the keys, and WithEntries applies its
 * member pointers to the record and list objects it is given. The table itself holds no results,
 * so one constant row serves any number of such objects.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "records/recorded_mode.h"
#include "records/velkos_records_lists.h"

// Where each mode keeps its record and its last 100 games. The keys are the format of saved games.
namespace Brevmoor::Velkos::RecordsTable {

template <class RecordEntry, class ListsEntry>
struct Entries {
  RecordEntry Velkos_RecordsList::*Record;
  ListsEntry Velkos_Last100List::*Lists;
};
// The three kinds of mode, by what a game is measured in.
using TimeAndScore = Entries<RecordTimeScoreGameEntry, Common::Last100TimeScoreGamesEntry>;
using Matches = Entries<RecordScoreGameEntry, Common::Last100ScoreGamesEntry>;
using Time = Entries<RecordTimeGameEntry, Common::Last100TimeGamesEntry>;

// Has to stay an aggregate, because kRows fills it with designated initializers. The private
// section may therefore hold static functions but no data.
struct Row {
  RecordedMode Mode;
  std::string_view Part;
  std::variant<TimeAndScore, Matches, Time> Kind;
  // Takes its default from `Part`, which must stay declared before it.
  std::string_view TimesPart = Part;
  bool LongerIsBetter = false;

  bool ScoresMatches() const { return std::holds_alternative<Matches>(Kind); }

  // SpStationary gives "VelkRecSpStryTm" here but "VelkL100SpStryMdTm" from TimesKey, and
  // Sp1Minute gives "VelkRecSp1MnMtchs" from ScoreKey. A key is built whether or not the kind has
  // such a value: a Matches row answers TimesKey too, though its lists hold no times.
  std::string TimeKey() const { return Key("VelkRec", Part, "Tm"); }
  std::string ScoreKey() const { return Key("VelkRec", Part, ScoresMatches() ? "Mtchs" : "Scr"); }
  std::string GameKey() const { return Key("VelkRec", Part, "Gm"); }
  std::string TimesKey() const { return Key("VelkL100", TimesPart, "Tm"); }
  std::string ScoresKey() const { return Key("VelkL100", Part, ScoresMatches() ? "Mtchs" : "Scr"); }
  std::string GamesKey() const { return Key("VelkL100", Part, "Gms"); }

 private:
  static std::string Key(std::string prefix, std::string_view part, std::string_view suffix) {
    return prefix.append(part).append(suffix);
  }
};

using enum RecordedMode;
using Record = Velkos_RecordsList;
using Lists = Velkos_Last100List;

inline constexpr std::array kRows{
    Row{SpClassic, "SpClsc", TimeAndScore{&Record::SpClassic, &Lists::SpClassic}},
    Row{.Mode = SpCubeAttack,
        .Part = "SpCbAtck",
        .Kind = TimeAndScore{&Record::SpCubeAttack, &Lists::SpCubeAttack},
        .LongerIsBetter = true},
    // The stationary mode's list of times has a key part of its own; saved games rely on it.
    Row{.Mode = SpStationary,
        .Part = "SpStry",
        .Kind = TimeAndScore{&Record::SpStationary, &Lists::SpStationary},
        .TimesPart = "SpStryMd"},
    Row{SpRotateUp, "SpRotUp", TimeAndScore{&Record::SpRotateUp, &Lists::SpRotateUp}},
    Row{SpRotateDown, "SpRotDn", TimeAndScore{&Record::SpRotateDown, &Lists::SpRotateDown}},
    Row{SpRotateLeft, "SpRotLft", TimeAndScore{&Record::SpRotateLeft, &Lists::SpRotateLeft}},
    Row{SpRotateRight, "SpRotRgt", TimeAndScore{&Record::SpRotateRight, &Lists::SpRotateRight}},
    Row{SpRotateUpLeft, "SpRotUpLft", TimeAndScore{&Record::SpRotateUpLeft, &Lists::SpRotateUpLeft}},
    Row{SpRotateUpRight, "SpRotUpRgh", TimeAndScore{&Record::SpRotateUpRight, &Lists::SpRotateUpRight}},
    Row{SpRotateDownLeft, "SpRotDnLft", TimeAndScore{&Record::SpRotateDownLeft, &Lists::SpRotateDownLeft}},
    Row{SpRotateDownRight, "SpRotDnRgh", TimeAndScore{&Record::SpRotateDownRight, &Lists::SpRotateDownRight}},
    Row{Sp1Minute, "Sp1Mn", Matches{&Record::Sp1Minute, &Lists::Sp1Minute}},
    Row{Sp2Minutes, "Sp2Mns", Matches{&Record::Sp2Minutes, &Lists::Sp2Minutes}},
    Row{Sp5Minutes, "Sp5Mns", Matches{&Record::Sp5Minutes, &Lists::Sp5Minutes}},
    Row{Sp10Minutes, "Sp10Mns", Matches{&Record::Sp10Minutes, &Lists::Sp10Minutes}},
    Row{Sp20Matches, "Sp20Mtchs", Time{&Record::Sp20Matches, &Lists::Sp20Matches}},
    Row{Sp50Matches, "Sp50Mtchs", Time{&Record::Sp50Matches, &Lists::Sp50Matches}},
    Row{Sp100Matches, "Sp100Mtchs", Time{&Record::Sp100Matches, &Lists::Sp100Matches}},
    Row{CoOpClassic, "CoOpClsc", TimeAndScore{&Record::CoOpClassic, &Lists::CoOpClassic}},
};

// The mode must have a row. SpPoker and VsClassic have none, so they must not be asked for here.
inline const Row& RowOf(RecordedMode mode) { return *std::ranges::find(kRows, mode, &Row::Mode); }

// Calls `step` with the mode's record entry and its lists entry, whichever kind they are.
void WithEntries(const Row& row, Record& records, Lists& lists, auto step) {
  // The visit compiles `step` for all three pairs of entry types, whichever one the row holds. A
  // generic lambda must therefore be valid for each of them, for instance by testing for a member
  // before using it.
  std::visit([&](auto entries) { step(records.*entries.Record, lists.*entries.Lists); }, row.Kind);
}

}  // namespace Brevmoor::Velkos::RecordsTable

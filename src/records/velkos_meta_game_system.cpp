/*
 * Loads the play totals, the all-time records and the last-100 lists at creation, then updates or
 * resets them in memory and in the settings store together. The per-mode work goes through a row
 * of the records table: the row gives the keys, and WithEntries hands the mode's record and lists
 * to a generic lambda. Inside the lambda, requires tests pick the fields that the record type
 * really has, so one body serves modes with a time, a score or both. New values come from
 * VelkosGame::Instance and new record texts go to VelkosHUD::Instance, so both must exist before a
 * record is stored or reset.
 */
#include "records/velkos_meta_game_system.h"

#include "engine/core/object.h"
#include "framework/settings_utils.h"
#include "gameplay/velkos_game.h"
#include "records/records_table.h"
#include "screens/velkos_hud.h"

namespace Brevmoor::Velkos {
namespace {

using namespace Common;
using RecordsTable::kRows, RecordsTable::Row, RecordsTable::RowOf, RecordsTable::WithEntries;

constexpr const char* kTotalTimeKey = "VelkTtlTime";
constexpr const char* kTotalMatchesKey = "VelkTtlMtchs";
constexpr const char* kStartedGamesKey = "VelkL100Gms";
constexpr const char* kDefaultGame = "Tarnwick";
// Means that no time has been recorded. A real time is above 0, so the two can't be confused.
constexpr float kNoRecordTime = -1;

float LoadFloat(const std::string& key, float initial) {
  // GetFloat is given no fallback, so the initial value has to be set up before the read.
  SettingsUtils::InitFloat(key, initial);
  return SettingsUtils::GetFloat(key);
}

// A key of another kind reads as 0, which would be a time that no game can beat.
float LoadRecordTime(const std::string& key) {
  const float time = LoadFloat(key, kNoRecordTime);
  // 83.5 is kept, while 0, a negative number or NaN becomes -1, since none of them passes the
  // comparison.
  return time > 0 ? time : kNoRecordTime;
}

// The store and the memory always change together.
void Keep(float& field, const std::string& key, float value) { SettingsUtils::SetFloat(key, field = value); }
// The type of the field picks the overload, because a reference to float can't bind to an int.
// Keep(Total.Time, key, 0) therefore stores a float even though the value is written as an int.
void Keep(int& field, const std::string& key, int value) { SettingsUtils::SetInt(key, field = value); }
void Keep(std::string& field, const std::string& key, const std::string& value) {
  SettingsUtils::SetString(key, field = value);
}

// The shift must come first, or the new value would overwrite the most recent entry. A list that
// starts 7, 5 starts 9, 7, 5 after 9 is pushed. T is deduced from both the list and the value, so
// their types must match exactly.
template <class T>
void Push(Last100List<T>& list, const std::string& key, const T& value) {
  MetaGameSystemBase::MoveLast100EntriesUpByOneSlot(list);
  list.front() = value;
  MetaGameSystemBase::SaveLast100(list, key);
}

// Modes that score matches reuse the Score field, key and list for their count. With 42 matches
// and 1300 points, such a mode gives 42 and another gives 1300.
int CurrentScore(const Row& row) {
  return row.ScoresMatches() ? VelkosGame::Instance->NumMatches : VelkosGame::Instance->Score;
}

}  // namespace

void VelkosMetaGameSystem::OnCreate() {
  // A second object destroys itself and returns before it loads anything, so Instance stays with
  // the object that holds the live data.
  if (Instance && Instance != this) {
    Owner().Destroy();
    return;
  }
  Instance = this;
  Total.Time = LoadFloat(kTotalTimeKey, 0);
  // The count is stored as a float. Reading it as an int would make it a key of another kind and
  // lose the saved total.
  Total.Matches = LoadFloat(kTotalMatchesKey, 0);
  LoadRecords();
  LoadLast100s();
}

void VelkosMetaGameSystem::LoadRecords() {
  for (const Row& row : kRows) {
    WithEntries(row, Record, Last100, [&](auto& record, auto&) {
      // The test must be if constexpr: a plain if would still compile the access to Time for
      // record types without that field.
      if constexpr (requires { record.Time; }) record.Time = LoadRecordTime(row.TimeKey());
      if constexpr (requires { record.Score; }) {
        SettingsUtils::InitInt(row.ScoreKey(), 0);
        record.Score = SettingsUtils::GetInt(row.ScoreKey());
      }
      SettingsUtils::InitString(row.GameKey(), "");
      record.Game = SettingsUtils::GetString(row.GameKey(), "");
    });
  }
}

void VelkosMetaGameSystem::LoadLast100s() {
  // This list spans the modes and has its own key, so it is loaded outside the loop over the rows.
  InitAndLoadLast100(kStartedGamesKey, Last100.Games, kDefaultGame);
  for (const Row& row : kRows) {
    WithEntries(row, Record, Last100, [&](auto&, auto& lists) {
      if constexpr (requires { lists.Times; }) InitAndLoadLast100(row.TimesKey(), lists.Times);
      if constexpr (requires { lists.Scores; }) InitAndLoadLast100(row.ScoresKey(), lists.Scores);
      InitAndLoadLast100(row.GamesKey(), lists.Games, kDefaultGame);
    });
  }
}

void VelkosMetaGameSystem::RecordTotalMatches() { SettingsUtils::SetFloat(kTotalMatchesKey, Total.Matches); }

void VelkosMetaGameSystem::RecordTotalTime() { SettingsUtils::SetFloat(kTotalTimeKey, Total.Time); }

void VelkosMetaGameSystem::AddToTotalPlayTime(float seconds) {
  Total.Time += seconds;
  RecordTotalTime();
}

void VelkosMetaGameSystem::RecordRecordTime(float& time, const std::string& key) {
  // The time parameter refers to the record's own field. Keep changes it first, so the text
  // formatted on the next line already shows the new time.
  Keep(time, key, VelkosGame::Instance->Playtime);
  VelkosHUD::Instance->SetSingleplayerRecordPlayTimeValTexts(VelkosGame::ReturnFormattedTimePlayed(time));
}

void VelkosMetaGameSystem::RecordRecordTimeAndGame(Mode mode) {
  const Row& row = RowOf(mode);
  WithEntries(row, Record, Last100, [&](auto& record, auto&) {
    if constexpr (requires { record.Time; }) RecordRecordTime(record.Time, row.TimeKey());
    // A record has one Game for its time and its score. When a game sets only one of the two, its
    // name still replaces the earlier one.
    Keep(record.Game, row.GameKey(), VelkosGame::Instance->VelkoName);
  });
}

void VelkosMetaGameSystem::RecordRecordScoreAndGame(Mode mode) {
  const Row& row = RowOf(mode);
  const int score = CurrentScore(row);
  WithEntries(row, Record, Last100, [&](auto& record, auto&) {
    if constexpr (requires { record.Score; }) Keep(record.Score, row.ScoreKey(), score);
    Keep(record.Game, row.GameKey(), VelkosGame::Instance->VelkoName);
  });
  if (row.ScoresMatches()) {
    VelkosHUD::Instance->SetSingleplayerRecordNumMatchesValTexts(std::to_string(score));
  } else {
    VelkosHUD::Instance->SetSingleplayerRecordScoreValTexts(std::to_string(score));
  }
}

void VelkosMetaGameSystem::AddCurrentGameToLast100Games() {
  Push(Last100.Games, kStartedGamesKey, VelkosGame::Instance->VelkoName);
}

void VelkosMetaGameSystem::SetLast100(Mode mode) {
  const Row& row = RowOf(mode);
  const VelkosGame& game = *VelkosGame::Instance;
  WithEntries(row, Record, Last100, [&](auto&, auto& lists) {
    // The lists are pushed in the same call so that one index means the same game in Times, Scores
    // and Games. Pushing to just one of them would pair a time with another game's name.
    if constexpr (requires { lists.Times; }) Push(lists.Times, row.TimesKey(), game.Playtime);
    if constexpr (requires { lists.Scores; }) Push(lists.Scores, row.ScoresKey(), CurrentScore(row));
    Push(lists.Games, row.GamesKey(), game.VelkoName);
  });
}

void VelkosMetaGameSystem::ResetLocalGameData() {
  Keep(Total.Time, kTotalTimeKey, 0);
  Keep(Total.Matches, kTotalMatchesKey, 0);
  ResetLocalRecordData();
  ResetLast100s();
}

void VelkosMetaGameSystem::ResetLocalRecordData() {
  for (const Row& row : kRows) {
    WithEntries(row, Record, Last100, [&](auto& record, auto&) {
      // The reset value is -1 and not 0, for the same reason as in LoadRecordTime.
      if constexpr (requires { record.Time; }) Keep(record.Time, row.TimeKey(), kNoRecordTime);
      if constexpr (requires { record.Score; }) Keep(record.Score, row.ScoreKey(), 0);
      Keep(record.Game, row.GameKey(), kDefaultGame);
    });
  }
  // Keep changes only memory and the store, so the texts on the display have to be set back
  // separately.
  VelkosHUD& hud = *VelkosHUD::Instance;
  hud.SetSingleplayerRecordPlayTimeValTexts(VelkosGame::DEFAULT_RECORD_TIME_STRING);
  hud.SetSingleplayerRecordScoreValTexts("0");
  hud.SetSingleplayerRecordNumMatchesValTexts("0");
  hud.SetCoOpRecordPlayTimeValTexts(VelkosGame::DEFAULT_RECORD_TIME_STRING);
  hud.SetCoOpRecordScoreValTexts("0");
}

void VelkosMetaGameSystem::ResetLast100s() {
  ResetLast100(Last100.Games, kStartedGamesKey, kDefaultGame);
  for (const Row& row : kRows) {
    WithEntries(row, Record, Last100, [&](auto&, auto& lists) {
      // The lists' type picks the helper: without Times it is the score one, with Times but
      // without Scores the time one, and with both the last. The second test relies on the first
      // having failed.
      if constexpr (!requires { lists.Times; }) {
        ResetLast100ScoreGames(lists, row.ScoresKey(), row.GamesKey(), kDefaultGame);
      } else if constexpr (!requires { lists.Scores; }) {
        ResetLast100TimeGames(lists, row.TimesKey(), row.GamesKey(), kDefaultGame);
      } else {
        ResetLast100TimeScoreGames(lists, row.TimesKey(), row.ScoresKey(), row.GamesKey(), kDefaultGame);
      }
    });
  }
}

}  // namespace Brevmoor::Velkos

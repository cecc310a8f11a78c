/*
 * Keeps local play history for a game with many modes and offers it through one small method per
 * mode and task. Those methods only pass their mode to a private method, which does the work for
 * whichever mode it is given. For a finished game the comparison with earlier games runs first,
 * and only then is the game put on its mode's lists. The previous-games rows are built from those
 * lists on request and read back through the ScrollViewEntries methods, so a build must come
 * before a read. The totals, records and lists are public members, and code that changes them
 * directly must also see that they are stored.
 */
#pragma once

#include <string>

#include "records/meta_game_data_scroll_view_entries.h"
#include "records/meta_game_system_base.h"
#include "records/recorded_mode.h"
#include "records/velkos_records_lists.h"

namespace Brevmoor::Velkos {

// The play totals, each mode's all-time record and its last 100 games. Every operation takes its values
// from the game in progress and stores what it changes at once. The modes' keys are in records_table.h.
class VelkosMetaGameSystem final : public Common::MetaGameSystemBase {
  using Mode = RecordedMode;

 public:
  // The first object created stays here. OnCreate destroys a later one before it loads anything.
  static inline Engine::Ref<VelkosMetaGameSystem> Instance;

  // The matches are added here by the caller, because no method of this class adds to them. The
  // time has AddToTotalPlayTime.
  Velkos_TotalsList Total;
  // A record time of -1 means there is none yet, so code that looks for the shortest time must
  // test for it before comparing: -1 is less than any real time.
  Velkos_RecordsList Record;
  // The front of a list is the most recent game. Within one mode the lists run in step, so an
  // index names the same game in each of them.
  Velkos_Last100List Last100;

  // Stores Total.Matches as it stands and adds nothing, so raise the total first.
  void RecordTotalMatches();
  void RecordTotalTime();
  // Adds and stores in one call, with no need for RecordTotalTime afterwards. With a total of 3600
  // and 90.5 seconds played, 3690.5 is stored.
  void AddToTotalPlayTime(float seconds);
  // Goes to a list of names that the modes share, apart from the lists that SetLast100 fills.
  void AddCurrentGameToLast100Games();
  void ResetLocalGameData();

  // New records. The mode decides whether its game is one; these compare nothing.
  void RecordRecordTime(float& time, const std::string& key);
  // Stores the current playtime and the game's name, and shows the new time on the display.
  // Calling it without a new record would replace a better time with a worse one.
  void RecordRecordSpClassicTime() { RecordRecordTimeAndGame(Mode::SpClassic); }
  void RecordRecordSpCubeAttackTime() { RecordRecordTimeAndGame(Mode::SpCubeAttack); }
  void RecordRecordSpStationaryTime() { RecordRecordTimeAndGame(Mode::SpStationary); }
  void RecordRecordSpRotateUpTime() { RecordRecordTimeAndGame(Mode::SpRotateUp); }
  void RecordRecordSpRotateDownTime() { RecordRecordTimeAndGame(Mode::SpRotateDown); }
  void RecordRecordSpRotateLeftTime() { RecordRecordTimeAndGame(Mode::SpRotateLeft); }
  void RecordRecordSpRotateRightTime() { RecordRecordTimeAndGame(Mode::SpRotateRight); }
  void RecordRecordSpRotateUpLeftTime() { RecordRecordTimeAndGame(Mode::SpRotateUpLeft); }
  void RecordRecordSpRotateUpRightTime() { RecordRecordTimeAndGame(Mode::SpRotateUpRight); }
  void RecordRecordSpRotateDownLeftTime() { RecordRecordTimeAndGame(Mode::SpRotateDownLeft); }
  void RecordRecordSpRotateDownRightTime() { RecordRecordTimeAndGame(Mode::SpRotateDownRight); }
  // The modes played to a number of matches have a time method here but none for a score, because
  // the time is their result.
  void RecordRecordSp20MatchesTime() { RecordRecordTimeAndGame(Mode::Sp20Matches); }
  void RecordRecordSp50MatchesTime() { RecordRecordTimeAndGame(Mode::Sp50Matches); }
  void RecordRecordSp100MatchesTime() { RecordRecordTimeAndGame(Mode::Sp100Matches); }
  void RecordRecordCoOpClassicTime() { RecordRecordTimeAndGame(Mode::CoOpClassic); }

  // Shares the Game field with the time record of the same mode. If both methods run for one game,
  // the name is simply written twice.
  void RecordRecordSpClassicScore() { RecordRecordScoreAndGame(Mode::SpClassic); }
  void RecordRecordSpCubeAttackScore() { RecordRecordScoreAndGame(Mode::SpCubeAttack); }
  void RecordRecordSpStationaryScore() { RecordRecordScoreAndGame(Mode::SpStationary); }
  void RecordRecordSpRotateUpScore() { RecordRecordScoreAndGame(Mode::SpRotateUp); }
  void RecordRecordSpRotateDownScore() { RecordRecordScoreAndGame(Mode::SpRotateDown); }
  void RecordRecordSpRotateLeftScore() { RecordRecordScoreAndGame(Mode::SpRotateLeft); }
  void RecordRecordSpRotateRightScore() { RecordRecordScoreAndGame(Mode::SpRotateRight); }
  void RecordRecordSpRotateUpLeftScore() { RecordRecordScoreAndGame(Mode::SpRotateUpLeft); }
  void RecordRecordSpRotateUpRightScore() { RecordRecordScoreAndGame(Mode::SpRotateUpRight); }
  void RecordRecordSpRotateDownLeftScore() { RecordRecordScoreAndGame(Mode::SpRotateDownLeft); }
  void RecordRecordSpRotateDownRightScore() { RecordRecordScoreAndGame(Mode::SpRotateDownRight); }
  void RecordRecordCoOpClassicScore() { RecordRecordScoreAndGame(Mode::CoOpClassic); }

  // A number of matches is handled as a score: these use the same private method as the score
  // records. The mode's row decides there that NumMatches is read in place of Score, and that the
  // display's matches text changes.
  void RecordRecordSp1MinuteMatches() { RecordRecordScoreAndGame(Mode::Sp1Minute); }
  void RecordRecordSp2MinutesMatches() { RecordRecordScoreAndGame(Mode::Sp2Minutes); }
  void RecordRecordSp5MinutesMatches() { RecordRecordScoreAndGame(Mode::Sp5Minutes); }
  void RecordRecordSp10MinutesMatches() { RecordRecordScoreAndGame(Mode::Sp10Minutes); }

  // Compares the finished game with the last 10 to 100 games and leaves the answer on VelkosGame.
  // This comes before the game is put on the lists, or it would be compared with itself.
  void SetBetterThanInfo_TimeAndScore(const Common::Last100List<float>& times, bool timeHighToLow,
                                      const Common::Last100List<int>& scores);
  // The caller has to give the direction, because a list of times doesn't say whether a short or a
  // long time is the better one.
  void SetBetterThanInfo_Time(const Common::Last100List<float>& times, bool timeHighToLow);
  // Matches and scores are both lists of int, so the compiler can't notice a list passed to the
  // wrong one of these two methods.
  void SetBetterThanInfo_Matches(const Common::Last100List<int>& matches);
  void SetBetterThanInfo_Score(const Common::Last100List<int>& scores);
  // The methods for single modes need no lists or direction from the caller, since the mode is
  // enough to find them.
  void SetBetterThanInfo_SpClassic() { SetBetterThanInfo(Mode::SpClassic); }
  void SetBetterThanInfo_SpCubeAttack() { SetBetterThanInfo(Mode::SpCubeAttack); }
  void SetBetterThanInfo_SpStationary() { SetBetterThanInfo(Mode::SpStationary); }
  void SetBetterThanInfo_SpRotateUp() { SetBetterThanInfo(Mode::SpRotateUp); }
  void SetBetterThanInfo_SpRotateDown() { SetBetterThanInfo(Mode::SpRotateDown); }
  void SetBetterThanInfo_SpRotateLeft() { SetBetterThanInfo(Mode::SpRotateLeft); }
  void SetBetterThanInfo_SpRotateRight() { SetBetterThanInfo(Mode::SpRotateRight); }
  void SetBetterThanInfo_SpRotateUpLeft() { SetBetterThanInfo(Mode::SpRotateUpLeft); }
  void SetBetterThanInfo_SpRotateUpRight() { SetBetterThanInfo(Mode::SpRotateUpRight); }
  void SetBetterThanInfo_SpRotateDownLeft() { SetBetterThanInfo(Mode::SpRotateDownLeft); }
  void SetBetterThanInfo_SpRotateDownRight() { SetBetterThanInfo(Mode::SpRotateDownRight); }
  void SetBetterThanInfo_Sp1Minute() { SetBetterThanInfo(Mode::Sp1Minute); }
  void SetBetterThanInfo_Sp2Minutes() { SetBetterThanInfo(Mode::Sp2Minutes); }
  void SetBetterThanInfo_Sp5Minutes() { SetBetterThanInfo(Mode::Sp5Minutes); }
  void SetBetterThanInfo_Sp10Minutes() { SetBetterThanInfo(Mode::Sp10Minutes); }
  void SetBetterThanInfo_Sp20Matches() { SetBetterThanInfo(Mode::Sp20Matches); }
  void SetBetterThanInfo_Sp50Matches() { SetBetterThanInfo(Mode::Sp50Matches); }
  void SetBetterThanInfo_Sp100Matches() { SetBetterThanInfo(Mode::Sp100Matches); }
  void SetBetterThanInfo_CoOpClassic() { SetBetterThanInfo(Mode::CoOpClassic); }

  // Puts the finished game on the mode's lists.
  void SetLast100_SpClassic() { SetLast100(Mode::SpClassic); }
  // Call this once for a finished game. A second call would add the same game again and push older
  // entries further back.
  void SetLast100_SpCubeAttack() { SetLast100(Mode::SpCubeAttack); }
  void SetLast100_SpStationary() { SetLast100(Mode::SpStationary); }
  void SetLast100_SpRotateUp() { SetLast100(Mode::SpRotateUp); }
  void SetLast100_SpRotateDown() { SetLast100(Mode::SpRotateDown); }
  void SetLast100_SpRotateLeft() { SetLast100(Mode::SpRotateLeft); }
  void SetLast100_SpRotateRight() { SetLast100(Mode::SpRotateRight); }
  void SetLast100_SpRotateUpLeft() { SetLast100(Mode::SpRotateUpLeft); }
  void SetLast100_SpRotateUpRight() { SetLast100(Mode::SpRotateUpRight); }
  void SetLast100_SpRotateDownLeft() { SetLast100(Mode::SpRotateDownLeft); }
  void SetLast100_SpRotateDownRight() { SetLast100(Mode::SpRotateDownRight); }
  void SetLast100_Sp1Minute() { SetLast100(Mode::Sp1Minute); }
  void SetLast100_Sp2Minutes() { SetLast100(Mode::Sp2Minutes); }
  void SetLast100_Sp5Minutes() { SetLast100(Mode::Sp5Minutes); }
  void SetLast100_Sp10Minutes() { SetLast100(Mode::Sp10Minutes); }
  void SetLast100_Sp20Matches() { SetLast100(Mode::Sp20Matches); }
  void SetLast100_Sp50Matches() { SetLast100(Mode::Sp50Matches); }
  void SetLast100_Sp100Matches() { SetLast100(Mode::Sp100Matches); }
  void SetLast100_CoOpClassic() { SetLast100(Mode::CoOpClassic); }

  // Builds the rows of the previous-games list from the mode's lists.
  void SetScrollViewData_SpClassic() { SetScrollViewData(Mode::SpClassic); }
  // The modes share one set of rows, so a build for another mode changes what the
  // ScrollViewEntries methods return. Build again after SetLast100 to have the newest game among
  // the rows.
  void SetScrollViewData_SpCubeAttack() { SetScrollViewData(Mode::SpCubeAttack); }
  void SetScrollViewData_SpStationary() { SetScrollViewData(Mode::SpStationary); }
  void SetScrollViewData_SpRotateUp() { SetScrollViewData(Mode::SpRotateUp); }
  void SetScrollViewData_SpRotateDown() { SetScrollViewData(Mode::SpRotateDown); }
  void SetScrollViewData_SpRotateLeft() { SetScrollViewData(Mode::SpRotateLeft); }
  void SetScrollViewData_SpRotateRight() { SetScrollViewData(Mode::SpRotateRight); }
  void SetScrollViewData_SpRotateUpLeft() { SetScrollViewData(Mode::SpRotateUpLeft); }
  void SetScrollViewData_SpRotateUpRight() { SetScrollViewData(Mode::SpRotateUpRight); }
  void SetScrollViewData_SpRotateDownLeft() { SetScrollViewData(Mode::SpRotateDownLeft); }
  void SetScrollViewData_SpRotateDownRight() { SetScrollViewData(Mode::SpRotateDownRight); }
  void SetScrollViewData_Sp1Minute() { SetScrollViewData(Mode::Sp1Minute); }
  void SetScrollViewData_Sp2Minutes() { SetScrollViewData(Mode::Sp2Minutes); }
  void SetScrollViewData_Sp5Minutes() { SetScrollViewData(Mode::Sp5Minutes); }
  void SetScrollViewData_Sp10Minutes() { SetScrollViewData(Mode::Sp10Minutes); }
  void SetScrollViewData_Sp20Matches() { SetScrollViewData(Mode::Sp20Matches); }
  void SetScrollViewData_Sp50Matches() { SetScrollViewData(Mode::Sp50Matches); }
  void SetScrollViewData_Sp100Matches() { SetScrollViewData(Mode::Sp100Matches); }
  void SetScrollViewData_CoOpClassic() { SetScrollViewData(Mode::CoOpClassic); }

  // The rows last built: most recent first, best time first, or best score first. Of two rows that tie,
  // the more recent comes first.
  const MetaGameDataScrollViewEntries& ScrollViewEntries_Played() const { return scrollViewEntries_Played; }
  // The time and score orders are returned as separate objects that the caller may keep.
  // ScrollViewEntries_Played returns a reference to the member itself, so what it shows changes
  // with the next build.
  MetaGameDataScrollViewEntries ScrollViewEntries_Time() const;
  MetaGameDataScrollViewEntries ScrollViewEntries_Score() const;

 private:
  // Sets Instance and then loads the totals, records and lists, so the members hold saved data
  // only after this has run.
  void OnCreate() override;

  void LoadRecords();
  void LoadLast100s();
  // Also sets the record texts of the display back, so the display must exist when local data is
  // reset.
  void ResetLocalRecordData();
  void ResetLast100s();

  // Looks up the mode's row, then stores the time if the record type has one. The game's name is
  // stored either way.
  void RecordRecordTimeAndGame(Mode mode);
  void RecordRecordScoreAndGame(Mode mode);
  // Adds to whichever of the time, score and game lists the mode has, all in one call, which keeps
  // them in step.
  void SetLast100(Mode mode);
  void SetBetterThanInfo(Mode mode);
  void SetScrollViewData(Mode mode);
  // The three builders differ in the kind of lists they accept. Only this one is told the
  // direction of the time order, so a mode that keeps times without scores can't ask here for the
  // longest first.
  void SetScrollViewData_Time_Score_Game(const Common::Last100TimeScoreGamesEntry& lists,
                                         bool reverseTimeOrder);
  void SetScrollViewData_Time_Game(const Common::Last100TimeGamesEntry& lists);
  // Takes score lists because matches are stored as scores.
  void SetScrollViewData_Matches_Game(const Common::Last100ScoreGamesEntry& lists);

  // Holds the rows of the last build for one mode, not for each mode.
  MetaGameDataScrollViewEntries scrollViewEntries_Played;
  // ScrollViewEntries_Time takes no argument, so the direction has to be remembered from the
  // build. It must always belong to the same mode as the rows above.
  bool timeOrderIsReversed = false;  // The longest time is the best.
};

}  // namespace Brevmoor::Velkos

// The 21 modes: what each reports and keeps, and the number that sets it apart within its family.

#include "achievements/velkos_achievements_system.h"
#include "gameplay/modes/auto_rotate_modes.h"
#include "gameplay/modes/classic_modes.h"
#include "gameplay/modes/mode_descriptor.h"
#include "gameplay/modes/poker_mode.h"
#include "gameplay/modes/timed_and_matches_modes.h"
#include "gameplay/modes/two_player_modes.h"
#include "records/velkos_meta_game_system.h"
#include "records/velkos_stats_system.h"
#include "screens/velkos_analytics_system.h"
#include "screens/velkos_game_data_view.h"

namespace Brevmoor::Velkos {

namespace {

using Analytics = VelkosAnalyticsSystem;
using Awards = VelkosAchievementsSystem;
using DataView = VelkosGameDataView;
using Meta = VelkosMetaGameSystem;
using Records = Velkos_RecordsList;
using Stats = VelkosStatsSystem;

// Reads one mode's entry at the time of the call, so a descriptor fixed at compile time still
// gives what the record list holds now. Entries need not have the same fields: the two tests copy
// just what this entry has. They rely on its type depending on Entry, since outside a template a
// missing field would be a compile error. What is missing keeps ModeRecord's default, so an entry
// without Time gives -1, which is no record, and one without Score gives 0.
template <auto Entry>
ModeRecord RecordIn() {
  const auto& entry = Meta::Instance->Record.*Entry;
  ModeRecord record;
  if constexpr (requires { entry.Time; }) record.Time = entry.Time;
  if constexpr (requires { entry.Score; }) record.Score = entry.Score;
  return record;
}

// Keeps both a time and a score, so both savers are set. There is no award for starting, hence no
// StartAchievement. AchievedPuzzled is shared with kCoOp and kVersus, so a change to it reaches
// all three.
constexpr ModeDescriptor kClassic{
    .ReportStart = Analytics::SubmitPuzzleMode,
    .EndAchievement = &Awards::AchievedPuzzled,
    .Record = RecordIn<&Records::SpClassic>,
    .Compare = &Meta::SetBetterThanInfo_SpClassic,
    .SaveTime = &Meta::RecordRecordSpClassicTime,
    .SaveScore = &Meta::RecordRecordSpClassicScore,
    .List = &Meta::SetLast100_SpClassic,
    .ShowData = &DataView::Show_SpClassic,
    .CountResult = &Stats::UpdateVelkosSpClassicCleared,
    .CountAbandoned = &Stats::UpdateVelkosSpClassicStartNewAndStop,
};
// VelkosSpCubeAttackMode turns a restart into a new game, and the abandoned counter here is the
// one named for restarts too. A long time is the good one in this mode, as a game lasts until the
// block is full.
constexpr ModeDescriptor kCubeAttack{
    .ReportStart = Analytics::SubmitCubeAttackMode,
    .EndAchievement = &Awards::AchievedAttack,
    .Record = RecordIn<&Records::SpCubeAttack>,
    .Compare = &Meta::SetBetterThanInfo_SpCubeAttack,
    .SaveTime = &Meta::RecordRecordSpCubeAttackTime,
    .SaveScore = &Meta::RecordRecordSpCubeAttackScore,
    .List = &Meta::SetLast100_SpCubeAttack,
    .ShowData = &DataView::Show_SpCubeAttack,
    .CountResult = &Stats::UpdateVelkosSpCubeAttackFinished,
    .CountAbandoned = &Stats::UpdateVelkosSpCubeAttackRestartStartNewAndStop,
};
// The one descriptor that fills every entry, and so a pattern for a mode that keeps everything.
// Entries must stay in the order in which ModeDescriptor declares them: designated initializers
// may skip a member but not swap two.
constexpr ModeDescriptor kStationary{
    .ReportStart = Analytics::SubmitStationaryCameraMode,
    .StartAchievement = &Awards::AchievedStandStill,
    .EndAchievement = &Awards::AchievedNoRotatingAround,
    .Record = RecordIn<&Records::SpStationary>,
    .Compare = &Meta::SetBetterThanInfo_SpStationary,
    .SaveTime = &Meta::RecordRecordSpStationaryTime,
    .SaveScore = &Meta::RecordRecordSpStationaryScore,
    .List = &Meta::SetLast100_SpStationary,
    .ShowData = &DataView::Show_SpStationary,
    .CountResult = &Stats::UpdateVelkosSpStationaryCleared,
    .CountAbandoned = &Stats::UpdateVelkosSpStationaryStartNewAndStop,
};
// The eight rotating modes have no StartAchievement because VelkosARModeBase::OnSetupDone calls
// LetItSpinAchieved for all of them. The award they share is changed there, not here.
constexpr ModeDescriptor kRotateUp{
    .ReportStart = Analytics::SubmitAutoRotateUpMode,
    .EndAchievement = &Awards::UpAchieved,
    .Record = RecordIn<&Records::SpRotateUp>,
    .Compare = &Meta::SetBetterThanInfo_SpRotateUp,
    .SaveTime = &Meta::RecordRecordSpRotateUpTime,
    .SaveScore = &Meta::RecordRecordSpRotateUpScore,
    .List = &Meta::SetLast100_SpRotateUp,
    .ShowData = &DataView::Show_SpRotateUp,
    .CountResult = &Stats::UpdateVelkosSpRotateUpCleared,
    .CountAbandoned = &Stats::UpdateVelkosSpRotateUpStartNewAndStop,
};
// An entry's function has the same type in each direction, so the compiler would accept another
// direction's function here. Check every line when copying a descriptor.
constexpr ModeDescriptor kRotateDown{
    .ReportStart = Analytics::SubmitAutoRotateDownMode,
    .EndAchievement = &Awards::DownAchieved,
    .Record = RecordIn<&Records::SpRotateDown>,
    .Compare = &Meta::SetBetterThanInfo_SpRotateDown,
    .SaveTime = &Meta::RecordRecordSpRotateDownTime,
    .SaveScore = &Meta::RecordRecordSpRotateDownScore,
    .List = &Meta::SetLast100_SpRotateDown,
    .ShowData = &DataView::Show_SpRotateDown,
    .CountResult = &Stats::UpdateVelkosSpRotateDownCleared,
    .CountAbandoned = &Stats::UpdateVelkosSpRotateDownStartNewAndStop,
};
// Left is the way the near face moves as the camera sees it. The turn itself comes from the vector
// in the constructor; nothing in the descriptor affects it.
constexpr ModeDescriptor kRotateLeft{
    .ReportStart = Analytics::SubmitAutoRotateLeftMode,
    .EndAchievement = &Awards::LeftAchieved,
    .Record = RecordIn<&Records::SpRotateLeft>,
    .Compare = &Meta::SetBetterThanInfo_SpRotateLeft,
    .SaveTime = &Meta::RecordRecordSpRotateLeftTime,
    .SaveScore = &Meta::RecordRecordSpRotateLeftScore,
    .List = &Meta::SetLast100_SpRotateLeft,
    .ShowData = &DataView::Show_SpRotateLeft,
    .CountResult = &Stats::UpdateVelkosSpRotateLeftCleared,
    .CountAbandoned = &Stats::UpdateVelkosSpRotateLeftStartNewAndStop,
};
// Has its own records, although in play it differs from kRotateLeft only in the sign of the turn.
constexpr ModeDescriptor kRotateRight{
    .ReportStart = Analytics::SubmitAutoRotateRightMode,
    .EndAchievement = &Awards::RightAchieved,
    .Record = RecordIn<&Records::SpRotateRight>,
    .Compare = &Meta::SetBetterThanInfo_SpRotateRight,
    .SaveTime = &Meta::RecordRecordSpRotateRightTime,
    .SaveScore = &Meta::RecordRecordSpRotateRightScore,
    .List = &Meta::SetLast100_SpRotateRight,
    .ShowData = &DataView::Show_SpRotateRight,
    .CountResult = &Stats::UpdateVelkosSpRotateRightCleared,
    .CountAbandoned = &Stats::UpdateVelkosSpRotateRightStartNewAndStop,
};
// A diagonal is a mode in its own right: its entries name neither the records of kRotateUp nor
// those of kRotateLeft.
constexpr ModeDescriptor kRotateUpLeft{
    .ReportStart = Analytics::SubmitAutoRotateUpLeftMode,
    .EndAchievement = &Awards::UpLeftAchieved,
    .Record = RecordIn<&Records::SpRotateUpLeft>,
    .Compare = &Meta::SetBetterThanInfo_SpRotateUpLeft,
    .SaveTime = &Meta::RecordRecordSpRotateUpLeftTime,
    .SaveScore = &Meta::RecordRecordSpRotateUpLeftScore,
    .List = &Meta::SetLast100_SpRotateUpLeft,
    .ShowData = &DataView::Show_SpRotateUpLeft,
    .CountResult = &Stats::UpdateVelkosSpRotateUpLeftCleared,
    .CountAbandoned = &Stats::UpdateVelkosSpRotateUpLeftStartNewAndStop,
};
// ReportStart and Record are plain functions and can be called as they are. The other entries are
// member pointers, so a caller also needs an instance of the class they belong to.
constexpr ModeDescriptor kRotateUpRight{
    .ReportStart = Analytics::SubmitAutoRotateUpRightMode,
    .EndAchievement = &Awards::UpRightAchieved,
    .Record = RecordIn<&Records::SpRotateUpRight>,
    .Compare = &Meta::SetBetterThanInfo_SpRotateUpRight,
    .SaveTime = &Meta::RecordRecordSpRotateUpRightTime,
    .SaveScore = &Meta::RecordRecordSpRotateUpRightScore,
    .List = &Meta::SetLast100_SpRotateUpRight,
    .ShowData = &DataView::Show_SpRotateUpRight,
    .CountResult = &Stats::UpdateVelkosSpRotateUpRightCleared,
    .CountAbandoned = &Stats::UpdateVelkosSpRotateUpRightStartNewAndStop,
};
// Record and the two savers have to name the same mode, or a new best would be kept in one place
// and looked up in another.
constexpr ModeDescriptor kRotateDownLeft{
    .ReportStart = Analytics::SubmitAutoRotateDownLeftMode,
    .EndAchievement = &Awards::DownLeftAchieved,
    .Record = RecordIn<&Records::SpRotateDownLeft>,
    .Compare = &Meta::SetBetterThanInfo_SpRotateDownLeft,
    .SaveTime = &Meta::RecordRecordSpRotateDownLeftTime,
    .SaveScore = &Meta::RecordRecordSpRotateDownLeftScore,
    .List = &Meta::SetLast100_SpRotateDownLeft,
    .ShowData = &DataView::Show_SpRotateDownLeft,
    .CountResult = &Stats::UpdateVelkosSpRotateDownLeftCleared,
    .CountAbandoned = &Stats::UpdateVelkosSpRotateDownLeftStartNewAndStop,
};
// The last of the eight directions. A further one needs a descriptor and a constructor here, a
// struct in auto_rotate_modes.h, and in GameModesList a field, a place in All() and a higher
// kCount.
constexpr ModeDescriptor kRotateDownRight{
    .ReportStart = Analytics::SubmitAutoRotateDownRightMode,
    .EndAchievement = &Awards::DownRightAchieved,
    .Record = RecordIn<&Records::SpRotateDownRight>,
    .Compare = &Meta::SetBetterThanInfo_SpRotateDownRight,
    .SaveTime = &Meta::RecordRecordSpRotateDownRightTime,
    .SaveScore = &Meta::RecordRecordSpRotateDownRightScore,
    .List = &Meta::SetLast100_SpRotateDownRight,
    .ShowData = &DataView::Show_SpRotateDownRight,
    .CountResult = &Stats::UpdateVelkosSpRotateDownRightCleared,
    .CountAbandoned = &Stats::UpdateVelkosSpRotateDownRightStartNewAndStop,
};
// The length of a game is fixed, so there is no time worth keeping: SaveTime is null, and the
// record's Score counts matches. CountAbandoned is null in the four timed modes, so they have no
// counter for games given up.
constexpr ModeDescriptor k1Minute{
    .ReportStart = Analytics::Submit1MinuteMode,
    .StartAchievement = &Awards::AchievedTickTock,
    .EndAchievement = &Awards::AchievedJustAMinute,
    .Record = RecordIn<&Records::Sp1Minute>,
    .Compare = &Meta::SetBetterThanInfo_Sp1Minute,
    .SaveScore = &Meta::RecordRecordSp1MinuteMatches,
    .List = &Meta::SetLast100_Sp1Minute,
    .ShowData = &DataView::Show_Sp1Minute,
    .CountResult = &Stats::UpdateVelkosSp1MinuteFinished,
};
// AchievedTickTock is the start award of all four timed modes, while the end award is this mode's
// own.
constexpr ModeDescriptor k2Minutes{
    .ReportStart = Analytics::Submit2MinutesMode,
    .StartAchievement = &Awards::AchievedTickTock,
    .EndAchievement = &Awards::AchievedJustTwoMinutes,
    .Record = RecordIn<&Records::Sp2Minutes>,
    .Compare = &Meta::SetBetterThanInfo_Sp2Minutes,
    .SaveScore = &Meta::RecordRecordSp2MinutesMatches,
    .List = &Meta::SetLast100_Sp2Minutes,
    .ShowData = &DataView::Show_Sp2Minutes,
    .CountResult = &Stats::UpdateVelkosSp2MinutesFinished,
};
// The five minutes themselves are not stated here: the constructor passes the duration, so
// changing that leaves the descriptor as it is.
constexpr ModeDescriptor k5Minutes{
    .ReportStart = Analytics::Submit5MinutesMode,
    .StartAchievement = &Awards::AchievedTickTock,
    .EndAchievement = &Awards::AchievedInFive,
    .Record = RecordIn<&Records::Sp5Minutes>,
    .Compare = &Meta::SetBetterThanInfo_Sp5Minutes,
    .SaveScore = &Meta::RecordRecordSp5MinutesMatches,
    .List = &Meta::SetLast100_Sp5Minutes,
    .ShowData = &DataView::Show_Sp5Minutes,
    .CountResult = &Stats::UpdateVelkosSp5MinutesFinished,
};
// Each duration has its own record and list, so games of unequal length are not measured against
// each other.
constexpr ModeDescriptor k10Minutes{
    .ReportStart = Analytics::Submit10MinutesMode,
    .StartAchievement = &Awards::AchievedTickTock,
    .EndAchievement = &Awards::AchievedJustOneTenMinutes,
    .Record = RecordIn<&Records::Sp10Minutes>,
    .Compare = &Meta::SetBetterThanInfo_Sp10Minutes,
    .SaveScore = &Meta::RecordRecordSp10MinutesMatches,
    .List = &Meta::SetLast100_Sp10Minutes,
    .ShowData = &DataView::Show_Sp10Minutes,
    .CountResult = &Stats::UpdateVelkosSp10MinutesFinished,
};
// The reverse of the timed modes: the number of matches is fixed and the time varies, so SaveTime
// is set and SaveScore is null.
constexpr ModeDescriptor k20Matches{
    .ReportStart = Analytics::Submit20MatchesMode,
    .StartAchievement = &Awards::AchievedMatchMaker,
    .EndAchievement = &Awards::AchievedTwenty,
    .Record = RecordIn<&Records::Sp20Matches>,
    .Compare = &Meta::SetBetterThanInfo_Sp20Matches,
    .SaveTime = &Meta::RecordRecordSp20MatchesTime,
    .List = &Meta::SetLast100_Sp20Matches,
    .ShowData = &DataView::Show_Sp20Matches,
    .CountResult = &Stats::UpdateVelkosSp20MatchesCleared,
};
// The three match-count modes share the start award AchievedMatchMaker and differ in the one for
// the end.
constexpr ModeDescriptor k50Matches{
    .ReportStart = Analytics::Submit50MatchesMode,
    .StartAchievement = &Awards::AchievedMatchMaker,
    .EndAchievement = &Awards::AchievedFifty,
    .Record = RecordIn<&Records::Sp50Matches>,
    .Compare = &Meta::SetBetterThanInfo_Sp50Matches,
    .SaveTime = &Meta::RecordRecordSp50MatchesTime,
    .List = &Meta::SetLast100_Sp50Matches,
    .ShowData = &DataView::Show_Sp50Matches,
    .CountResult = &Stats::UpdateVelkosSp50MatchesCleared,
};
// CountAbandoned is null in the match-count modes too, so code that counts abandoned games has to
// test the pointer first.
constexpr ModeDescriptor k100Matches{
    .ReportStart = Analytics::Submit100MatchesMode,
    .StartAchievement = &Awards::AchievedMatchMaker,
    .EndAchievement = &Awards::AchievedOneHundred,
    .Record = RecordIn<&Records::Sp100Matches>,
    .Compare = &Meta::SetBetterThanInfo_Sp100Matches,
    .SaveTime = &Meta::RecordRecordSp100MatchesTime,
    .List = &Meta::SetLast100_Sp100Matches,
    .ShowData = &DataView::Show_Sp100Matches,
    .CountResult = &Stats::UpdateVelkosSp100MatchesCleared,
};
// Reports its start and keeps nothing. Record is still not null: its default returns a Time of -1
// and a Score of 0, so it can be called for any mode here. The remaining entries are null and must
// be tested before use.
constexpr ModeDescriptor kPoker{
    .ReportStart = Analytics::SubmitPokerMode,
};
// Keeps a time and a score as kClassic does, but in an entry of its own, so a game for two is not
// set against one played alone. Unlike kClassic it has a start award and no CountAbandoned.
constexpr ModeDescriptor kCoOp{
    .ReportStart = Analytics::SubmitCoOpPuzzleMode,
    .StartAchievement = &Awards::AchievedWorkTogether,
    .EndAchievement = &Awards::AchievedPuzzled,
    .Record = RecordIn<&Records::CoOpClassic>,
    .Compare = &Meta::SetBetterThanInfo_CoOpClassic,
    .SaveTime = &Meta::RecordRecordCoOpClassicTime,
    .SaveScore = &Meta::RecordRecordCoOpClassicScore,
    .List = &Meta::SetLast100_CoOpClassic,
    .ShowData = &DataView::Show_CoOpClassic,
    .CountResult = &Stats::UpdateVelkosCoOpClassicCleared,
};
// A contest has a result to count but no record to beat: Compare, both savers, List and ShowData
// are null, and Record falls back on its default.
constexpr ModeDescriptor kVersus{
    .ReportStart = Analytics::SubmitVersusMode,
    .StartAchievement = &Awards::AchievedBringIt,
    .EndAchievement = &Awards::AchievedPuzzled,
    .CountResult = &Stats::UpdateVelkosVsClassicFinished,
};

}  // namespace

// The constructors are defined here so that the descriptors can stay in the unnamed namespace and
// the mode headers need not include the record and award classes. Descriptors have static storage,
// so a mode may refer to its own for as long as it lives.
VelkosSpClassicMode::VelkosSpClassicMode() : ConcreteMode(kClassic) {}
VelkosSpCubeAttackMode::VelkosSpCubeAttackMode() : ConcreteMode(kCubeAttack) {}
VelkosSpStationaryMode::VelkosSpStationaryMode() : ConcreteMode(kStationary) {}

// RotateCubes multiplies this vector by RotationSpeed. At the base speed of 6, {1, 0, 0} turns the
// block 6 degrees a second about the camera's x axis, and the near face moves up.
VelkosSpARUpMode::VelkosSpARUpMode() : ConcreteMode(kRotateUp, {1, 0, 0}) {}
VelkosSpARDownMode::VelkosSpARDownMode() : ConcreteMode(kRotateDown, {-1, 0, 0}) {}
// Sideways turns use y, where positive is left, so right is the negative one.
VelkosSpARLeftMode::VelkosSpARLeftMode() : ConcreteMode(kRotateLeft, {0, 1, 0}) {}
VelkosSpARRightMode::VelkosSpARRightMode() : ConcreteMode(kRotateRight, {0, -1, 0}) {}
// Diagonals are not normalized: each axis gets the full speed. At the base of 6, {1, 1, 0} gives 6
// degrees a second about x and 6 about y, together about 8.5, so these blocks spin faster than the
// straight ones.
VelkosSpARUpLeftMode::VelkosSpARUpLeftMode() : ConcreteMode(kRotateUpLeft, {1, 1, 0}) {}
VelkosSpARUpRightMode::VelkosSpARUpRightMode() : ConcreteMode(kRotateUpRight, {1, -1, 0}) {}
VelkosSpARDownLeftMode::VelkosSpARDownLeftMode() : ConcreteMode(kRotateDownLeft, {-1, 1, 0}) {}
VelkosSpARDownRightMode::VelkosSpARDownRightMode() : ConcreteMode(kRotateDownRight, {-1, -1, 0}) {}

// The four lines look alike, but the lookup of MODE_DURATION starts in the mode's own class, so
// each can pass a different value.
VelkosSp1MinuteMode::VelkosSp1MinuteMode() : ConcreteMode(k1Minute, MODE_DURATION) {}
VelkosSp2MinutesMode::VelkosSp2MinutesMode() : ConcreteMode(k2Minutes, MODE_DURATION) {}
VelkosSp5MinutesMode::VelkosSp5MinutesMode() : ConcreteMode(k5Minutes, MODE_DURATION) {}
VelkosSp10MinutesMode::VelkosSp10MinutesMode() : ConcreteMode(k10Minutes, MODE_DURATION) {}

// MATCHES_TO_MAKE is likewise looked up from within each class, and is the goal that sets these
// three apart.
VelkosSp20MatchesMode::VelkosSp20MatchesMode() : ConcreteMode(k20Matches, MATCHES_TO_MAKE) {}
VelkosSp50MatchesMode::VelkosSp50MatchesMode() : ConcreteMode(k50Matches, MATCHES_TO_MAKE) {}
VelkosSp100MatchesMode::VelkosSp100MatchesMode() : ConcreteMode(k100Matches, MATCHES_TO_MAKE) {}

// Poker and the two-player modes pass a descriptor alone, with no number to tell them from others
// of their family.
VelkosSpPokerMode::VelkosSpPokerMode() : ConcreteMode(kPoker) {}
VelkosCoOpClassicMode::VelkosCoOpClassicMode() : ConcreteMode(kCoOp) {}
VelkosVsClassicMode::VelkosVsClassicMode() : ConcreteMode(kVersus) {}

}  // namespace Brevmoor::Velkos

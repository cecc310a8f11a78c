/*
 * Holds what play should leave in a player's store and finds what it did leave there. Modes() is a
 * fixed table of the ways to play, and StatisticsOfFirstGame() turns one of its entries and a
 * Result into the statistics that a test expects to change. The other side of the comparison comes
 * from the live store: a test keeps a snapshot from Preferences() and later asks ChangedSince()
 * for the difference. The snapshot belongs after the scene has started and before the game is
 * counted, or the zeros written by a first run show up as changes too.
 */
#include "saved_play.h"

#include <iterator>
#include <sstream>

#include "engine/services/storage.h"

namespace Testing::SavedPlay {
namespace {

// Sums shared by the eight Auto-Rotate directions. A finished Up game is expected to change
// VelkSRotTtalOaClrsAT as well as its own VelkSRUpTtalOaClrsAT.
constexpr const char* kRotateStems = "VelkSRotTtalOaClrs VelkSRotTtalOaPnts";
constexpr const char* kTimedStems = "VelkSTLmTtalOaMtch";
// The modes of 20, 50 and 100 matches have no Mtch stem of their own, so beside the overall total
// this is the one place where their matches are expected.
constexpr const char* kMatchesStems = "VelkSMchMtch";

}  // namespace

// Each entry names its fields in the order in which Mode declares them, as designated initializers
// require, and leaves out what the mode lacks. A missing text is an empty list of words, and a
// missing Xp, as in VsClassic, means that a finished game leaves the queued experience alone.
// Finish and Abandon cannot be left out, because the tests call through them unchecked. Name
// becomes part of a test's name, so it must be unique and free of blanks and punctuation.
const std::vector<Mode>& Modes() {
  // Built on the first call and shared by later ones, so it is ready however early a caller asks.
  // The last word of Events has to be the event of a finished game, because the test of an
  // abandoned game drops it. The last four letters of a stem decide which value is expected for
  // it. Spelling is not regular between modes, as VelkS1MnTtalOaMtch and VelkS2MnMtch show, so a
  // key cannot be derived from its neighbour.
  static const std::vector<Mode> modes{
      {.Name = "SpClassic",
       .Buttons = {"Single Player", "Classic"},
       .RecordKeys = "VelkRecSpClscTm VelkRecSpClscScr VelkRecSpClscGm",
       .ListKeys = "VelkL100SpClscTm VelkL100SpClscScr VelkL100SpClscGms",
       .Stems = "VelkSClaTtalOaClrs VelkSClaTtalOaPnts VelkSClaOaBtTm VelkSClaOaBtSc",
       .Finish = &StatsSystem::UpdateVelkosSpClassicCleared,
       .Abandon = &StatsSystem::UpdateVelkosSpClassicStartNewAndStop,
       .Xp = 42,
       .Events = "VelkSClaTtal VelkSClaClrd",
       .Boards = "PuzzleModeTime PuzzleModeScore",
       .Achievements = "Puzzled"},
      {.Name = "SpStationary",
       .Buttons = {"Single Player", "Stationary"},
       .RecordKeys = "VelkRecSpStryTm VelkRecSpStryScr VelkRecSpStryGm",
       .ListKeys = "VelkL100SpStryMdTm VelkL100SpStryScr VelkL100SpStryGms",
       .Stems = "VelkSStaTtalOaClrs VelkSStaTtalOaPnts VelkSStaOaBtTm VelkSStaOaBtSc",
       .Finish = &StatsSystem::UpdateVelkosSpStationaryCleared,
       .Abandon = &StatsSystem::UpdateVelkosSpStationaryStartNewAndStop,
       .Xp = 192,
       .Events = "VelkSStaTtal VelkSStaClrd",
       .Boards = "StationaryCameraModeTime StationaryCameraModeScore",
       .Achievements = "StandStill NoRotatingAround"},
      {.Name = "SpCubeAttack",
       .Buttons = {"Single Player", "Cube Attack"},
       .RecordKeys = "VelkRecSpCbAtckTm VelkRecSpCbAtckScr VelkRecSpCbAtckGm",
       .ListKeys = "VelkL100SpCbAtckTm VelkL100SpCbAtckScr VelkL100SpCbAtckGms",
       .Stems = "VelkSCAtTtalOaMtch VelkSCAtTtalOaPnts VelkSCAtOaBtMa VelkSCAtOaBtTm VelkSCAtOaBtSc",
       .Finish = &StatsSystem::UpdateVelkosSpCubeAttackFinished,
       .Abandon = &StatsSystem::UpdateVelkosSpCubeAttackRestartStartNewAndStop,
       .Xp = 10,
       .Events = "VelkSCAtTtal VelkSCAtFini",
       .Boards = "CubeAttackModeTime CubeAttackModeScore",
       .Achievements = "Attack"},
      {.Name = "SpRotateUp",
       .Buttons = {"Single Player", "Auto-Rotate", "Up"},
       .RecordKeys = "VelkRecSpRotUpTm VelkRecSpRotUpScr VelkRecSpRotUpGm",
       .ListKeys = "VelkL100SpRotUpTm VelkL100SpRotUpScr VelkL100SpRotUpGms",
       .Stems = "VelkSRUpTtalOaClrs VelkSRUpTtalOaPnts VelkSRUpOaBtTm VelkSRUpOaBtSc",
       .FamilyStems = kRotateStems,
       .Finish = &StatsSystem::UpdateVelkosSpRotateUpCleared,
       .Abandon = &StatsSystem::UpdateVelkosSpRotateUpStartNewAndStop,
       .Xp = 42,
       .Events = "VelkSRotTtal VelkSRUpTtal VelkSRUpClrd",
       .Boards = "AutoRotateUpModeTime AutoRotateUpModeScore",
       .Achievements = "LetItSpin Up"},
      {.Name = "SpRotateDown",
       .Buttons = {"Single Player", "Auto-Rotate", "Down"},
       .RecordKeys = "VelkRecSpRotDnTm VelkRecSpRotDnScr VelkRecSpRotDnGm",
       .ListKeys = "VelkL100SpRotDnTm VelkL100SpRotDnScr VelkL100SpRotDnGms",
       .Stems = "VelkSRDnTtalOaClrs VelkSRDnTtalOaPnts VelkSRDnOaBtTm VelkSRDnOaBtSc",
       .FamilyStems = kRotateStems,
       .Finish = &StatsSystem::UpdateVelkosSpRotateDownCleared,
       .Abandon = &StatsSystem::UpdateVelkosSpRotateDownStartNewAndStop,
       .Xp = 42,
       .Events = "VelkSRotTtal VelkSRDnTtal VelkSRDnClrd",
       .Boards = "AutoRotateDownModeTime AutoRotateDownModeScore",
       .Achievements = "LetItSpin Down"},
      {.Name = "SpRotateLeft",
       .Buttons = {"Single Player", "Auto-Rotate", "Left"},
       .RecordKeys = "VelkRecSpRotLftTm VelkRecSpRotLftScr VelkRecSpRotLftGm",
       .ListKeys = "VelkL100SpRotLftTm VelkL100SpRotLftScr VelkL100SpRotLftGms",
       .Stems = "VelkSRLtTtalOaClrs VelkSRLtTtalOaPnts VelkSRLtOaBtTm VelkSRLtOaBtSc",
       .FamilyStems = kRotateStems,
       .Finish = &StatsSystem::UpdateVelkosSpRotateLeftCleared,
       .Abandon = &StatsSystem::UpdateVelkosSpRotateLeftStartNewAndStop,
       .Xp = 42,
       .Events = "VelkSRotTtal VelkSRLtTtal VelkSRLtClrd",
       .Boards = "AutoRotateLeftModeTime AutoRotateLeftModeScore",
       .Achievements = "LetItSpin Left"},
      {.Name = "SpRotateRight",
       .Buttons = {"Single Player", "Auto-Rotate", "Right"},
       .RecordKeys = "VelkRecSpRotRgtTm VelkRecSpRotRgtScr VelkRecSpRotRgtGm",
       .ListKeys = "VelkL100SpRotRgtTm VelkL100SpRotRgtScr VelkL100SpRotRgtGms",
       .Stems = "VelkSRRtTtalOaClrs VelkSRRtTtalOaPnts VelkSRRtOaBtTm VelkSRRtOaBtSc",
       .FamilyStems = kRotateStems,
       .Finish = &StatsSystem::UpdateVelkosSpRotateRightCleared,
       .Abandon = &StatsSystem::UpdateVelkosSpRotateRightStartNewAndStop,
       .Xp = 42,
       .Events = "VelkSRotTtal VelkSRRtTtal VelkSRRtClrd",
       .Boards = "AutoRotateRightModeTime AutoRotateRightModeScore",
       .Achievements = "LetItSpin Right"},
      {.Name = "SpRotateUpLeft",
       .Buttons = {"Single Player", "Auto-Rotate", "Up Left"},
       .RecordKeys = "VelkRecSpRotUpLftTm VelkRecSpRotUpLftScr VelkRecSpRotUpLftGm",
       .ListKeys = "VelkL100SpRotUpLftTm VelkL100SpRotUpLftScr VelkL100SpRotUpLftGms",
       .Stems = "VelkSRULTtalOaClrs VelkSRULTtalOaPnts VelkSRULOaBtTm VelkSRULOaBtSc",
       .FamilyStems = kRotateStems,
       .Finish = &StatsSystem::UpdateVelkosSpRotateUpLeftCleared,
       .Abandon = &StatsSystem::UpdateVelkosSpRotateUpLeftStartNewAndStop,
       .Xp = 42,
       .Events = "VelkSRotTtal VelkSRULTtal VelkSRULClrd",
       .Boards = "AutoRotateUpLeftModeTime AutoRotateUpLeftModeScore",
       .Achievements = "LetItSpin UpLeft"},
      {.Name = "SpRotateUpRight",
       .Buttons = {"Single Player", "Auto-Rotate", "Up Right"},
       .RecordKeys = "VelkRecSpRotUpRghTm VelkRecSpRotUpRghScr VelkRecSpRotUpRghGm",
       .ListKeys = "VelkL100SpRotUpRghTm VelkL100SpRotUpRghScr VelkL100SpRotUpRghGms",
       .Stems = "VelkSRURTtalOaClrs VelkSRURTtalOaPnts VelkSRUROaBtTm VelkSRUROaBtSc",
       .FamilyStems = kRotateStems,
       .Finish = &StatsSystem::UpdateVelkosSpRotateUpRightCleared,
       .Abandon = &StatsSystem::UpdateVelkosSpRotateUpRightStartNewAndStop,
       .Xp = 42,
       .Events = "VelkSRotTtal VelkSRURTtal VelkSRURClrd",
       .Boards = "AutoRotateUpRightModeTime AutoRotateUpRightModeScore",
       .Achievements = "LetItSpin UpRight"},
      {.Name = "SpRotateDownLeft",
       .Buttons = {"Single Player", "Auto-Rotate", "Down Left"},
       .RecordKeys = "VelkRecSpRotDnLftTm VelkRecSpRotDnLftScr VelkRecSpRotDnLftGm",
       .ListKeys = "VelkL100SpRotDnLftTm VelkL100SpRotDnLftScr VelkL100SpRotDnLftGms",
       .Stems = "VelkSRDLTtalOaClrs VelkSRDLTtalOaPnts VelkSRDLOaBtTm VelkSRDLOaBtSc",
       .FamilyStems = kRotateStems,
       .Finish = &StatsSystem::UpdateVelkosSpRotateDownLeftCleared,
       .Abandon = &StatsSystem::UpdateVelkosSpRotateDownLeftStartNewAndStop,
       .Xp = 42,
       .Events = "VelkSRotTtal VelkSRDLTtal VelkSRDLClrd",
       .Boards = "AutoRotateDownLeftModeTime AutoRotateDownLeftModeScore",
       .Achievements = "LetItSpin DownLeft"},
      {.Name = "SpRotateDownRight",
       .Buttons = {"Single Player", "Auto-Rotate", "Down Right"},
       .RecordKeys = "VelkRecSpRotDnRghTm VelkRecSpRotDnRghScr VelkRecSpRotDnRghGm",
       .ListKeys = "VelkL100SpRotDnRghTm VelkL100SpRotDnRghScr VelkL100SpRotDnRghGms",
       .Stems = "VelkSRDRTtalOaClrs VelkSRDRTtalOaPnts VelkSRDROaBtTm VelkSRDROaBtSc",
       .FamilyStems = kRotateStems,
       .Finish = &StatsSystem::UpdateVelkosSpRotateDownRightCleared,
       .Abandon = &StatsSystem::UpdateVelkosSpRotateDownRightStartNewAndStop,
       .Xp = 42,
       .Events = "VelkSRotTtal VelkSRDRTtal VelkSRDRClrd",
       .Boards = "AutoRotateDownRightModeTime AutoRotateDownRightModeScore",
       .Achievements = "LetItSpin DownRight"},
      {.Name = "Sp1Minute",
       .Buttons = {"Single Player", "Timed", "1 Minute"},
       .RecordKeys = "VelkRecSp1MnMtchs VelkRecSp1MnGm",
       .ListKeys = "VelkL100Sp1MnMtchs VelkL100Sp1MnGms",
       .Stems = "VelkS1MnTtalOaClrs VelkS1MnTtalOaMtch VelkS1MnOaBtMa",
       .FamilyStems = kTimedStems,
       .Finish = &StatsSystem::UpdateVelkosSp1MinuteFinished,
       .Abandon = &StatsSystem::UpdateVelkosSp1MinuteStartNewAndStop,
       .Xp = 5,
       .Events = "VelkSTLmTtal VelkS1MnTtal VelkS1MnClrd",
       .Boards = "Matches1Minute",
       .Achievements = "TickTock JustAMinute"},
      {.Name = "Sp2Minutes",
       .Buttons = {"Single Player", "Timed", "2 Minutes"},
       .RecordKeys = "VelkRecSp2MnsMtchs VelkRecSp2MnsGm",
       .ListKeys = "VelkL100Sp2MnsMtchs VelkL100Sp2MnsGms",
       .Stems = "VelkS2MnClrs VelkS2MnMtch VelkS2MnBtMa",
       .FamilyStems = kTimedStems,
       .Finish = &StatsSystem::UpdateVelkosSp2MinutesFinished,
       .Abandon = &StatsSystem::UpdateVelkosSp2MinutesStartNewAndStop,
       .Xp = 10,
       .Events = "VelkSTLmTtal VelkS2MnTtal VelkS2MnFini",
       .Boards = "Matches2Minutes",
       .Achievements = "TickTock JustTwoMinutes"},
      {.Name = "Sp5Minutes",
       .Buttons = {"Single Player", "Timed", "5 Minutes"},
       .RecordKeys = "VelkRecSp5MnsMtchs VelkRecSp5MnsGm",
       .ListKeys = "VelkL100Sp5MnsMtchs VelkL100Sp5MnsGms",
       .Stems = "VelkS5MnClrs VelkS5MnMtch VelkS5MnBtMa",
       .FamilyStems = kTimedStems,
       .Finish = &StatsSystem::UpdateVelkosSp5MinutesFinished,
       .Abandon = &StatsSystem::UpdateVelkosSp5MinutesStartNewAndStop,
       .Xp = 25,
       .Events = "VelkSTLmTtal VelkS5MnTtal VelkS5MnFini",
       .Boards = "Matches5Minutes",
       .Achievements = "TickTock InFive"},
      {.Name = "Sp10Minutes",
       .Buttons = {"Single Player", "Timed", "10 Minutes"},
       .RecordKeys = "VelkRecSp10MnsMtchs VelkRecSp10MnsGm",
       .ListKeys = "VelkL100Sp10MnsMtchs VelkL100Sp10MnsGms",
       .Stems = "VelkS10MClrs VelkS10MMtch VelkS10MBtMa",
       .FamilyStems = kTimedStems,
       .Finish = &StatsSystem::UpdateVelkosSp10MinutesFinished,
       .Abandon = &StatsSystem::UpdateVelkosSp10MinutesStartNewAndStop,
       .Xp = 50,
       .Events = "VelkSTLmTtal VelkS10MTtal VelkS10MFini",
       .Boards = "Matches10Minutes",
       .Achievements = "TickTock JustOneTenMinutes"},
      {.Name = "Sp20Matches",
       .Buttons = {"Single Player", "Matches", "20 Matches"},
       .RecordKeys = "VelkRecSp20MtchsTm VelkRecSp20MtchsGm",
       .ListKeys = "VelkL100Sp20MtchsTm VelkL100Sp20MtchsGms",
       .Stems = "VelkS20MClrs VelkS20MBtTm",
       .FamilyStems = kMatchesStems,
       .Finish = &StatsSystem::UpdateVelkosSp20MatchesCleared,
       .Abandon = &StatsSystem::UpdateVelkosSp20MatchesStartNewAndStop,
       .Xp = 5,
       .Events = "VelkSMchTtal VelkS20MTtal VelkS20MFini",
       .Boards = "TwentyMatchesModeTime",
       .Achievements = "MatchMaker Twenty"},
      {.Name = "Sp50Matches",
       .Buttons = {"Single Player", "Matches", "50 Matches"},
       .RecordKeys = "VelkRecSp50MtchsTm VelkRecSp50MtchsGm",
       .ListKeys = "VelkL100Sp50MtchsTm VelkL100Sp50MtchsGms",
       .Stems = "VelkS50MClrs VelkS50MBtTm",
       .FamilyStems = kMatchesStems,
       .Finish = &StatsSystem::UpdateVelkosSp50MatchesCleared,
       .Abandon = &StatsSystem::UpdateVelkosSp50MatchesModeStartNewAndStop,
       .Xp = 10,
       .Events = "VelkSMchTtal VelkS50MTtal VelkS50MFini",
       .Boards = "FiftyMatchesModeTime",
       .Achievements = "MatchMaker Fifty"},
      {.Name = "Sp100Matches",
       .Buttons = {"Single Player", "Matches", "100 Matches"},
       .RecordKeys = "VelkRecSp100MtchsTm VelkRecSp100MtchsGm",
       .ListKeys = "VelkL100Sp100MtchsTm VelkL100Sp100MtchsGms",
       .Stems = "VelkS100Clrs VelkS100BtTm",
       .FamilyStems = kMatchesStems,
       .Finish = &StatsSystem::UpdateVelkosSp100MatchesCleared,
       .Abandon = &StatsSystem::UpdateVelkosSp100MatchesStartNewAndStop,
       .Xp = 25,
       .Events = "VelkSMchTtal VelkS100Ttal VelkS100Fini",
       .Boards = "OneHundredMatchesModeTime",
       .Achievements = "MatchMaker OneHundred"},
      {.Name = "SpPoker",
       .Stems = "VelkSPkrClrs VelkSPkrPnts VelkSPkrBtTm VelkSPkrBtSc",
       .Finish = &StatsSystem::UpdateVelkosSpPokerCleared,
       .Abandon = &StatsSystem::UpdateVelkosSpPokerStartNewAndStop,
       .Xp = 42,
       .Events = "VelkSPkrTtal VelkSPkrFini"},
      {.Name = "CoOpClassic",
       .Buttons = {"Co-op"},
       .RecordKeys = "VelkRecCoOpClscTm VelkRecCoOpClscScr VelkRecCoOpClscGm",
       .ListKeys = "VelkL100CoOpClscTm VelkL100CoOpClscScr VelkL100CoOpClscGms",
       .Stems = "VelkCClaClrs VelkCClaPnts VelkCClaBtTm VelkCClaBtSc",
       .Finish = &StatsSystem::UpdateVelkosCoOpClassicCleared,
       .Abandon = &StatsSystem::UpdateVelkosCoOpClassicStartNewAndStop,
       .Xp = 42,
       .Events = "VelkCClaTtal VelkCClaFini",
       .Boards = "CoOpPuzzleModeTime CoOpPuzzleModeScore",
       .Achievements = "WorkTogether Puzzled"},
      {.Name = "VsClassic",
       .Buttons = {"Versus"},
       .Stems = "VelkVClaPlyd",
       .Finish = &StatsSystem::UpdateVelkosVsClassicFinished,
       .Abandon = &StatsSystem::UpdateVelkosVsClassicStartNewAndStop,
       .Events = "VelkVClaTtal VelkVClaFini",
       .Achievements = "BringIt Puzzled"},
  };
  // One more stem in this table means five more keys in the first-run test, which counts 400: 80
  // different stems, four of them named only by that test, in five time ranges each.
  return modes;
}

// Splits at runs of white space, so extra blanks give no empty words and an empty text gives an
// empty vector.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  // The empty braces stand for the end-of-stream iterator, so the vector takes words until the
  // stream runs out.
  return {std::istream_iterator<std::string>(stream), {}};
}

// Each slot ends in a semicolon, the last one too. Fields 7 and 5 with the filler 0 give
// "7;5;0;0;" and so on, with 98 fillers in all. Fields after the hundredth are dropped.
std::string ListText(const std::vector<std::string>& fields, const std::string& empty) {
  std::string text;
  for (std::size_t slot = 0; slot < 100; ++slot) text += (slot < fields.size() ? fields[slot] : empty) + ";";
  return text;
}

Values Preferences() { return Engine::Storage::Preferences().All(); }

// Starts from the store as it is now and takes away what is unchanged, so a key that is new since
// the snapshot stays in. If the snapshot held a=1, b=2, c=3 and the store now holds a=1, b=5, d=4,
// the result is b=5, c=(erased), d=4. A key written again with its old value does not appear.
Values ChangedSince(const Values& before) {
  Values changed = Preferences();
  for (const auto& [key, value] : before) {
    // One call covers both cases: try_emplace leaves a present key alone and inserts the marker
    // for a key that is gone. The flag it returns tells that the marker was inserted.
    const auto [now, wasErased] = changed.try_emplace(key, "(erased)");
    // The erased case is tested first, so a marker stays even if the old value was that same text.
    if (!wasErased && now->second == value) changed.erase(now);
  }
  return changed;
}

// Holds only for a store without earlier games, where each sum and each best is this one game's
// value. For 95.5 seconds, 1080 points and 108 matches, a finished SpClassic gives six overall
// entries and then clears 1, points 1080, best time 95.5 and best score 1080 under both TM and AT,
// 14 entries in all. Abandoned, it gives the six and the two for points.
Values StatisticsOfFirstGame(const Mode& mode, const Result& game, bool finished) {
  Values values;
  // Only the overall totals are expected under TD; the mode's own stems below get TM and AT. The
  // loop variable is a std::string because two plain literals cannot be joined with a plus.
  for (const std::string range : {"TD", "TM", "AT"}) {
    // The kind of number is part of the expectation: sums of matches and points are doubles, while
    // counts of games are integers.
    values["VelkTtalOaMtch" + range] = double(game.Matches);
    // A game without points leaves the overall points as they were, so they must not be listed as
    // changed.
    if (game.Score != 0) values["VelkTtalOaPnts" + range] = double(game.Score);
  }
  // The blank keeps the last stem of one list from running into the first of the other.
  for (const std::string& stem : Words(mode.Stems + " " + mode.FamilyStems)) {
    for (const std::string& key : {stem + "TM", stem + "AT"}) {
      // The endings tested here exclude each other, so a key gets one value at most, and a stem
      // with an unknown ending gets no entry at all. Matches and points come before the check of
      // the finished flag because an abandoned game adds to these sums too.
      if (stem.ends_with("Mtch")) values[key] = double(game.Matches);
      if (stem.ends_with("Pnts")) values[key] = double(game.Score);
      if (!finished) continue;
      // The count goes from 0 to 1 whatever the score. VsClassic has only a Plyd stem, so an
      // abandoned versus game changes nothing but the overall totals.
      if (stem.ends_with("Clrs") || stem.ends_with("Plyd")) values[key] = std::int64_t{1};
      // The first time is the best one in either direction: most modes keep the shortest, Cube
      // Attack the longest.
      if (stem.ends_with("BtTm")) values[key] = double(game.Time);
      // Best score and best matches are integers although the sums of the same things are doubles:
      // 1080 points are 1080.0 under Pnts and the integer 1080 under BtSc.
      if (stem.ends_with("BtSc")) values[key] = std::int64_t{game.Score};
      if (stem.ends_with("BtMa")) values[key] = std::int64_t{game.Matches};
    }
  }
  return values;
}

}  // namespace Testing::SavedPlay

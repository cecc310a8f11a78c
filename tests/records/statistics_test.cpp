/*
 * Checks how finished and abandoned games reach the stored statistics, the head-up display and the
 * queues of events and experience. Single tests cover loading, resetting, bests and submitting,
 * and the ModeStatistics tests then run every entry of Modes() through the same two endings. A
 * test opens the stage, writes a result with Played() and calls the update method itself, since no
 * game runs. What it compares is mostly the difference between two snapshots of the store, so a
 * key changed by mistake fails it as well as a missing one.
 */
#include "records/velkos_events.h"
#include "records/velkos_plus_stats.h"
#include "records_stage.h"

namespace Testing {
namespace {

using namespace SavedPlay;
using namespace Brevmoor::Velkos;
using namespace Brevmoor::VelkosPlus;
using testing::ElementsAre, testing::FieldsAre, testing::IsEmpty;
using Queues = VelkosPlusStatsAndEventsBase;

using Statistics = RecordsStage;

constexpr Result kGame{.Time = 95.5f, .Score = 1080, .Matches = 108};

// The modes name most of the stems; the four listed here belong to no mode's entry. Stems shared
// by several modes come up repeatedly and fall together in the map.
Values AllKeysAtIntegerZero() {
  std::string stems = "VelkTtalOaPnts VelkTtalOaMtch VelkSPzlClrs VelkVClaWon";
  for (const Mode& mode : Modes()) stems += " " + mode.Stems + " " + mode.FamilyStems;
  Values values;
  for (const std::string& stem : Words(stems)) {
    for (const char* range : {"TD", "TM", "AT", "YD", "LM"}) values[stem + range] = std::int64_t{0};
  }
  return values;
}

bool IsFloat(const std::string& key) {
  // A key ends in four letters for the statistic and two for the range, so VelkSClaOaBtTmAT gives
  // BtTm. The key must have at least six characters, or the subtraction wraps round and substr
  // throws.
  const std::string statistic = key.substr(key.size() - 6, 4);
  return statistic == "Pnts" || statistic == "Mtch" || statistic == "BtTm";
}

// Gives every key a value of its own.
void FillWithDistinctValues() {
  int next = 1;
  for (const auto& [key, zero] : AllKeysAtIntegerZero()) {
    Engine::Table& saved = Engine::Storage::Preferences();
    // Only the chosen branch runs, so the number goes up by one for each key. Distinct numbers
    // make a field that was loaded from its neighbour's key stand out.
    IsFloat(key) ? saved.SetFloat(key, next++) : saved.SetInt(key, next++);
  }
}

std::vector<std::string> QueuedEvents() {
  std::vector<std::string> names;
  for (const auto& event : *Queues::eventsToSubmit) names.push_back(event.Name);
  return names;
}

TEST_F(Statistics, TheFirstRunWritesThe400KeysAsIntegerZeroAndTheNextChangesNone) {
  Open();
  Values saved = Preferences();
  // Records and lists with other prefixes are left out of the count. The overall totals begin with
  // VelkTtal, not VelkTtl, and so remain.
  std::erase_if(saved, [](const auto& entry) {
    return entry.first.starts_with("VelkRec") || entry.first.starts_with("VelkTtl");
  });
  EXPECT_EQ(saved, AllKeysAtIntegerZero());
  EXPECT_EQ(saved.size(), 400u);

  const Values before = Preferences();
  Open();
  EXPECT_THAT(ChangedSince(before), IsEmpty());
}

TEST_F(Statistics, EveryRecordLoadsFromItsOwnKeys) {
  FillWithDistinctValues();
  // An integer key now holds a text. Loading has to give 0 for it, which the last check of this
  // test looks at.
  Saved().SetString("VelkSClaOaBtScAT", "high");
  Open();

  const VelkosStatsList& all = Stats().AllTime;
  const std::pair<const char*, double> fields[]{
      {"VelkTtalOaPntsTD", Stats().Today.Totals.Points},
      {"VelkTtalOaMtchTM", Stats().ThisMonth.Totals.Matches},
      {"VelkSPzlClrsYD", Stats().Yesterday.SpPuzzles.PuzzleClears},
      {"VelkVClaWonLM", Stats().LastMonth.VsClassic.Won},
      {"VelkVClaPlydAT", all.VsClassic.Played},
      {"VelkSClaOaBtTmAT", all.SpClassic.BestTime},
      {"VelkSCAtOaBtMaAT", all.SpCubeAttack.BestMatches},
      {"VelkSStaOaBtScAT", all.SpStationary.BestScore},
      {"VelkSRotTtalOaClrsAT", all.SpRotate.Totals.Clears},
      {"VelkSRUpTtalOaClrsAT", all.SpRotate.Up.Clears},
      {"VelkSRDnTtalOaClrsAT", all.SpRotate.Down.Clears},
      {"VelkSRLtTtalOaClrsAT", all.SpRotate.Left.Clears},
      {"VelkSRRtTtalOaClrsAT", all.SpRotate.Right.Clears},
      {"VelkSRULTtalOaClrsAT", all.SpRotate.UpLeft.Clears},
      {"VelkSRURTtalOaClrsAT", all.SpRotate.UpRight.Clears},
      {"VelkSRDLTtalOaClrsAT", all.SpRotate.DownLeft.Clears},
      {"VelkSRDRTtalOaClrsAT", all.SpRotate.DownRight.Clears},
      {"VelkSTLmTtalOaMtchAT", all.SpTimeLimit.Totals.Matches},
      {"VelkS1MnOaBtMaAT", all.SpTimeLimit.OneMinute.BestMatches},
      {"VelkS2MnBtMaAT", all.SpTimeLimit.TwoMinutes.BestMatches},
      {"VelkS5MnMtchAT", all.SpTimeLimit.FiveMinutes.Matches},
      {"VelkS10MClrsAT", all.SpTimeLimit.TenMinutes.Clears},
      {"VelkSMchMtchAT", all.SpMatches.Totals.Matches},
      {"VelkS20MBtTmAT", all.SpMatches.Twenty.BestTime},
      {"VelkS50MBtTmAT", all.SpMatches.Fifty.BestTime},
      {"VelkS100ClrsAT", all.SpMatches.Hundred.Clears},
      {"VelkSPkrPntsAT", all.SpPoker.Points},
      {"VelkCClaBtScAT", all.CoOpClassic.BestScore},
  };
  for (const auto& [key, field] : fields) {
    EXPECT_EQ(field, IsFloat(key) ? Saved().GetFloat(key) : Saved().GetInt(key)) << key;
  }
  EXPECT_EQ(all.SpClassic.BestScore, 0) << "a key of the wrong kind";
}

TEST_F(Statistics, AResetZeroesEveryKeyInItsOwnKindAndNothingElse) {
  FillWithDistinctValues();
  Open();
  // Taken after the start, so that what the start itself writes is not counted as a change made by
  // the reset.
  const Values before = Preferences();
  Stats().ResetVelkosLocalStats();

  Values expected = AllKeysAtIntegerZero();
  for (auto& [key, value] : expected) {
    // A reset writes floating zeros to the float keys, unlike the first run, which writes integer
    // zeros everywhere.
    if (IsFloat(key)) value = 0.0;
  }
  EXPECT_EQ(ChangedSince(before), expected);
  EXPECT_THAT(Stats().LastMonth.SpRotate.DownRight, FieldsAre(0, 0, 0, 0, 0));
  EXPECT_EQ(HudRecords(), "00:00:00 0 0 00:00:00 0");
}

TEST_F(Statistics, SumsGrowAndABestFallsOnlyToABetterGame) {
  Open();
  // Matches add up to 75 and points to 1350. The best classic time is the shortest, 100, while
  // Cube Attack keeps the longest, 130. Each game is counted in two modes, so today's totals are
  // doubled to 150 and 2700.
  for (const Result& game : {Result{120, 500, 20}, {100, 400, 30}, {130, 450, 25}}) {
    Played(game);
    Stats().UpdateVelkosSpClassicCleared();
    Stats().UpdateVelkosSpCubeAttackFinished();
  }
  // Starting again makes the checks below read what was saved, not what was left in memory.
  Open();
  for (const VelkosStatsList* range : {&Stats().ThisMonth, &Stats().AllTime}) {
    EXPECT_THAT(range->SpClassic, FieldsAre(3, 0, 1350, 100, 500));
    EXPECT_THAT(range->SpCubeAttack, FieldsAre(75, 0, 1350, 30, 130, 500));
  }
  EXPECT_THAT(Stats().Today.Totals, FieldsAre(150, 0, 2700));
}

TEST_F(Statistics, OnlyANewAllTimeBestReachesTheHeadUpDisplay) {
  Saved().SetInt("VelkS2MnBtMaAT", 36);
  Saved().SetFloat("VelkCClaBtTmAT", 90);
  Open();
  // Equals both stored bests. A tie becomes the best of this month, which was empty, but does not
  // reach the display.
  Played({.Time = 90, .Matches = 36});
  Stats().UpdateVelkosSp2MinutesFinished();
  Stats().UpdateVelkosCoOpClassicCleared();
  Stats().UpdateVelkosSpCubeAttackFinished();
  EXPECT_EQ(Stats().ThisMonth.SpTimeLimit.TwoMinutes.BestMatches, 36);
  EXPECT_EQ(HudRecords(), "- - - - -");

  Played({.Time = 65.25f, .Matches = 37});
  Stats().UpdateVelkosSp2MinutesFinished();
  Stats().UpdateVelkosCoOpClassicCleared();
  // 65.25 seconds are shown as minutes, seconds and hundredths, 01:05:25.
  EXPECT_EQ(HudRecords(), "- - 37 01:05:25 -");
}

TEST_F(Statistics, AGameWithoutAMatchCountsOnlyWhenItIsFinished) {
  Open();
  const Values before = Preferences();
  Played({.Time = 60});
  Stats().UpdateVelkosSp1MinuteStartNewAndStop();
  EXPECT_THAT(ChangedSince(before), IsEmpty());
  EXPECT_THAT(QueuedEvents(), IsEmpty());

  // The same game can still be finished, because the abandoned call above did not count it.
  Stats().UpdateVelkosSp1MinuteFinished();
  EXPECT_THAT(Stats().AllTime.SpTimeLimit.OneMinute, FieldsAre(1, 0, 0));
  EXPECT_FALSE(ChangedSince(before).contains("VelkTtalOaPntsAT"));
}

TEST_F(Statistics, TheQueueHoldsTheLastGameAloneAndSubmittingItClearsItsValues) {
  using enum Queues::VelkosPlusEventType;
  Open();
  Played(kGame);
  Stats().UpdateVelkosSpRotateUpCleared();
  ASSERT_GE(Queues::eventsToSubmit->size(), 2u);
  EXPECT_THAT((*Queues::eventsToSubmit)[1], FieldsAre("VelkSRotTtal", GameClearsPointsAndMatches));
  Played(kGame);
  Stats().UpdateVelkosSpRotateUpStartNewAndStop();
  EXPECT_THAT(*Queues::eventsToSubmit, ElementsAre(FieldsAre("VelkTtal", GameXpPointsAndMatches),
                                                   FieldsAre("VelkSRotTtal", GamePointsAndMatches),
                                                   FieldsAre("VelkSRUpTtal", GamePointsAndMatches)));
  // Copies the values at each call, so it can be used before and after they are cleared.
  const auto values = [] {
    return std::tuple(*Queues::xpToSubmit, *Queues::timeToSubmit, *Queues::pointsToSubmit,
                      *Queues::matchesToSubmit, Game::Instance->Score);
  };

  Stats().Start(Stats().DoSubmitEvents());
  Wait(0.6f);
  EXPECT_EQ(Queues::eventToSubmitData->Name, "VelkSRUpTtal");
  // The time is queued in hundredths of a second, so 95.5 becomes 9550. The values must last until
  // the final event of the queue has been sent, and only then go to zero.
  EXPECT_THAT(values(), FieldsAre(42, 9550, 1080, 108, 1080));
  Wait(0.2f);
  EXPECT_THAT(values(), FieldsAre(0, 0, 0, 0, 0));
}

TEST_F(Statistics, QueuedStatisticsAreTruncatedAndWaitForAnAccount) {
  Open();
  VelkosPlusStatsBase::AddBestTimeStat("time", 12.345f);
  VelkosPlusStatsBase::AddTotalStat("points", 99.9f);
  // 12.345 seconds are 1234.5 hundredths and lose the half; 99.9 points lose their fraction in the
  // same way.
  EXPECT_THAT(*Queues::statsToSubmit,
              ElementsAre(FieldsAre("time", 1234, true, true), FieldsAre("points", 99, false, false)));

  Stats().SubmitStats();
  EXPECT_EQ(Queues::statToSubmit->Name, "");
  Stats().Start(Stats().DoSubmitStats());
  Wait(0.3f);
  EXPECT_EQ(Queues::statToSubmit->Name, "points");
}

TEST_F(Statistics, ALevelTakesAThousandExperiencePoints) {
  Open();
  VelkosPlusStats& player = *VelkosPlusStats::Instance;
  player.Today.Xp = 999.9f;
  player.AllTime.Xp = 1500;
  Queues::xpToSubmit = 1000;
  const Values before = Preferences();
  player.SubmitXp();
  player.SetPlayerLevels();

  // The 1000 queued points go to the month and to all time but not to today. Totals of 999.9, 1000
  // and 2500 then give levels 1, 2 and 3: one more than the full thousands.
  EXPECT_EQ(ChangedSince(before), (Values{{"VePlTtalXpTM", 1000.0}, {"VePlTtalXpAT", 2500.0}}));
  EXPECT_THAT(std::tuple(player.PlayerLevel_Today, player.PlayerLevel_ThisMonth, player.PlayerLevel_AllTime),
              FieldsAre(1, 2, 3));
}

class ModeStatistics : public RecordsStage, public testing::WithParamInterface<Mode> {};

TEST_P(ModeStatistics, AFinishedGameChangesItsOwnKeysOnce) {
  const Mode& mode = GetParam();
  Open();
  const Values before = Preferences();
  // A marker value: a mode without Xp must leave the 7 in place. Abandon is called after Finish
  // below and must not count the same game twice.
  Queues::xpToSubmit = 7;
  Played(kGame);
  (Stats().*mode.Finish)();
  (Stats().*mode.Abandon)();

  EXPECT_EQ(ChangedSince(before), StatisticsOfFirstGame(mode, kGame, true));
  EXPECT_EQ(QueuedEvents(), Words("VelkTtal " + mode.Events));
  EXPECT_EQ(*Queues::xpToSubmit, mode.Xp.value_or(7));
}

TEST_P(ModeStatistics, AnAbandonedGameEntersOnlyTheSums) {
  const Mode& mode = GetParam();
  Open();
  const Values before = Preferences();
  Played(kGame);
  (Stats().*mode.Abandon)();

  EXPECT_EQ(ChangedSince(before), StatisticsOfFirstGame(mode, kGame, false));
  std::vector<std::string> totalsEvents = Words("VelkTtal " + mode.Events);
  // The last event belongs to finished games only.
  totalsEvents.pop_back();
  EXPECT_EQ(QueuedEvents(), totalsEvents);
}

// The empty prefix and the printed Name give test names that end in the mode, such as SpClassic.
INSTANTIATE_TEST_SUITE_P(, ModeStatistics, testing::ValuesIn(Modes()), testing::PrintToStringParamName());

}  // namespace
}  // namespace Testing

/*
 * Checks how records, totals and the lists of the last 100 games are stored, read back, reset,
 * compared and turned into rows. Tests write raw preferences or set up a game with Played, call
 * the methods under test, and often Open again so that the values must come from the store.
 * Expected keys are built from the table of modes, where a key's ending decides its default. Slot
 * 0 of a list is the newest game. The BetterThan test needs no stage and calls the comparison
 * directly.
 */
#include <clocale>
#include <locale>
#include <set>

#include "records_stage.h"

namespace Testing {
namespace {

using namespace SavedPlay;
using namespace Brevmoor::Common;
using namespace Brevmoor::Velkos;
using testing::Each, testing::ElementsAre, testing::IsEmpty;

using MetaGame = RecordsStage;

Values RecordsAndLists() {
  Values values = Preferences();
  // Statistics share the store and are left out here, so that tests can compare the whole map.
  std::erase_if(values, [](const auto& entry) {
    const std::string& key = entry.first;
    return !key.starts_with("VelkRec") && !key.starts_with("VelkL100") && !key.starts_with("VelkTtl");
  });
  return values;
}

// Scores and matches start at a whole 0 and times at -1. The game's name is empty after a first
// run but "Tarnwick" after a reset, so the caller passes it in.
Values BlankRecords(const std::string& game) {
  Values values{{"VelkTtlTime", 0.0}, {"VelkTtlMtchs", 0.0}};
  for (const Mode& mode : Modes()) {
    for (const std::string& key : Words(mode.RecordKeys)) {
      values[key] = std::int64_t{0};
      if (key.ends_with("Tm")) values[key] = -1.0;
      if (key.ends_with("Gm")) values[key] = game;
    }
  }
  return values;
}

// A region whose numbers read "1.234,5": what the lists hold must not follow it. The C library's region
// is changed too where the machine has one such.
class InARegionWithDecimalCommas {
 public:
  // Both old settings are saved before the body changes anything: global returns the locale that
  // it replaces, and setlocale with a null pointer only asks for the current name.
  InARegionWithDecimalCommas()
      : streams_(std::locale::global(std::locale(std::locale::classic(), new DecimalCommas))),
        library_(std::setlocale(LC_NUMERIC, nullptr)) {
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
      if (std::setlocale(LC_NUMERIC, name)) break;
    }
  }
  ~InARegionWithDecimalCommas() {
    // The stream locale goes back first, because making a named locale global also sets the C
    // library's, which could undo the other line if the two were swapped.
    std::locale::global(streams_);
    std::setlocale(LC_NUMERIC, library_.c_str());
  }

 private:
  struct DecimalCommas : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  std::locale streams_;
  std::string library_;
};

std::vector<int> Slots(const MetaGameDataScrollViewEntries& rows) {
  std::vector<int> slots;
  for (const auto& row : rows.Data) slots.push_back(row.number);
  return slots;
}

TEST_F(MetaGame, TheFirstRunWritesThe52RecordAndTotalKeysAndNoList) {
  Open();
  EXPECT_EQ(RecordsAndLists(), BlankRecords(""));
  EXPECT_EQ(RecordsAndLists().size(), 52u);
  EXPECT_THAT(Meta().Last100.CoOpClassic.Times, Each(0));
  EXPECT_THAT(Meta().Last100.Sp10Minutes.Scores, Each(-1));
  EXPECT_THAT(Meta().Last100.Games, Each("Tarnwick"));
}

TEST_F(MetaGame, RecordsAndTotalsAreShownAndReadBack) {
  Open();
  Played({.Time = 65.25f, .Score = 240, .Matches = 24});
  Meta().RecordRecordCoOpClassicTime();
  Meta().RecordRecordSpRotateDownLeftScore();
  Meta().RecordRecordSp2MinutesMatches();
  EXPECT_EQ(HudRecords(), "01:05:25 240 24 - -");
  Meta().Total.Matches = 1234;
  Meta().RecordTotalMatches();
  Meta().AddToTotalPlayTime(2);
  Meta().AddToTotalPlayTime(0.5f);

  Open();
  const auto& record = Meta().Record;
  EXPECT_THAT(record.CoOpClassic, testing::FieldsAre(65.25f, 0, "Animals"));
  EXPECT_THAT(record.SpRotateDownLeft, testing::FieldsAre(-1, 240, "Animals"));
  EXPECT_THAT(record.Sp2Minutes, testing::FieldsAre(24, "Animals"));
  EXPECT_THAT(record.SpClassic, testing::FieldsAre(-1, 0, ""));
  EXPECT_THAT(Meta().Total, testing::FieldsAre(2.5f, 1234));
}

TEST_F(MetaGame, AListIsStoredNewestFirstInTheShortestText) {
  const InARegionWithDecimalCommas region;
  Open();
  Played({.Time = 0.1f, .Score = 240});
  Meta().SetLast100_SpStationary();
  Game::Instance->VelkoName = "Food";
  Played({.Time = 1234.5677f, .Score = 0});
  Meta().SetLast100_SpStationary();

  // A time is stored as the shortest text that reads back as the same float: 0.1 rather than
  // 0.100000001, and 1234.5677 without a separator for thousands. A score of 0 is a played game,
  // since empty slots hold -1.
  EXPECT_EQ(Saved().GetString("VelkL100SpStryMdTm"), ListText({"1234.5677", "0.1"}, "0"));
  EXPECT_EQ(Saved().GetString("VelkL100SpStryScr"), ListText({"0", "240"}, "-1"));
  EXPECT_EQ(Saved().GetString("VelkL100SpStryGms"), ListText({"Food", "Animals"}, "Tarnwick"));

  Open();
  EXPECT_EQ(Meta().Last100.SpStationary.Times[0], 1234.5677f);
  EXPECT_EQ(Meta().Last100.SpStationary.Times[1], 0.1f);
}

TEST_F(MetaGame, The101stGamePushesOutTheFirstAndTheRestReadBackExactly) {
  Open();
  for (int game = 1; game <= 101; ++game) {
    Played({.Time = game / 7.f, .Score = game});
    Meta().SetLast100_SpClassic();
  }
  Open();
  for (int slot = 0; slot < 100; ++slot) {
    // After 101 games slot 0 holds game 101 and slot 99 holds game 2. Most sevenths have no short
    // decimal form, so equality shows that no needed digit is lost.
    ASSERT_EQ(Meta().Last100.SpClassic.Times[slot], (101 - slot) / 7.f);
    ASSERT_EQ(Meta().Last100.SpClassic.Scores[slot], 101 - slot);
  }
}

TEST_F(MetaGame, DamagedFieldsAreEmptySlotsAndTheOthersAreKept) {
  // Between 1.5 and 3 lie seven fields that do not give a finite float, among them 1e99, which is
  // too large for one. Each reads as 0 in its own slot, so the 3 stays in slot 8, even without a
  // closing semicolon.
  Saved().SetString("VelkL100SpClscTm", "1.5;;x;1,5;nan;inf;1e99;2.5s;3");
  Saved().SetString("VelkL100SpClscScr", "10;1.5;99999999999;;20;");
  Saved().SetString("VelkL100SpClscGms", "Food;Cards;");
  // The list already has its 100 fields, so the 8 and the 9 fall beyond its end and are dropped.
  Saved().SetString("VelkL100Sp1MnMtchs", ListText({}, "7") + "8;9;");
  Open();

  const auto& lists = Meta().Last100.SpClassic;
  EXPECT_EQ(lists.Times, (Last100List<float>{1.5f, 0, 0, 0, 0, 0, 0, 0, 3}));
  EXPECT_THAT(std::vector(&lists.Scores[0], &lists.Scores[7]), ElementsAre(10, -1, -1, -1, 20, -1, -1));
  EXPECT_THAT(std::vector(&lists.Games[0], &lists.Games[3]), ElementsAre("Food", "Cards", "Tarnwick"));
  EXPECT_THAT(Meta().Last100.Sp1Minute.Scores, Each(7));
}

TEST_F(MetaGame, AKeyOfTheWrongKindReadsAsItsDefault) {
  Saved().SetString("VelkRecSpClscTm", "fast");
  Saved().SetFloat("VelkRecSpClscScr", 2.5f);
  Saved().SetInt("VelkRecSpClscGm", 3);
  Saved().SetString("VelkTtlMtchs", "many");
  Saved().SetInt("VelkL100SpClscScr", 5);
  Saved().SetFloat("VelkL100Gms", 5);
  Open();

  EXPECT_THAT(Meta().Record.SpClassic, testing::FieldsAre(-1, 0, ""));
  EXPECT_EQ(Meta().Total.Matches, 0);
  EXPECT_THAT(Meta().Last100.SpClassic.Scores, Each(-1));
  EXPECT_THAT(Meta().Last100.Games, Each("Tarnwick"));
}

TEST_F(MetaGame, AResetBlanksEveryRecordAndListAndLeavesTheStatistics) {
  Open();
  Played({.Time = 30, .Score = 500, .Matches = 50});
  Meta().RecordRecordSp50MatchesTime();
  Meta().SetLast100_Sp50Matches();
  Meta().AddCurrentGameToLast100Games();
  Meta().Total.Matches = 50;
  Stats().UpdateVelkosSp50MatchesCleared();
  Meta().ResetLocalGameData();

  Values expected = BlankRecords("Tarnwick");
  expected["VelkL100Gms"] = ListText({}, "Tarnwick");
  // A first run leaves the lists unwritten, but a reset writes each one out in full, with 0, -1 or
  // "Tarnwick" in every slot.
  for (const Mode& mode : Modes()) {
    for (const std::string& key : Words(mode.ListKeys)) {
      expected[key] = ListText({}, key.ends_with("Tm") ? "0" : key.ends_with("Gms") ? "Tarnwick" : "-1");
    }
  }
  EXPECT_EQ(RecordsAndLists(), expected);
  EXPECT_THAT(Meta().Record.Sp50Matches, testing::FieldsAre(-1, "Tarnwick"));
  EXPECT_THAT(Meta().Last100.Sp50Matches.Times, Each(0));
  EXPECT_EQ(Meta().Total.Matches, 0);
  EXPECT_EQ(HudRecords(), "59:59:99 0 0 59:59:99 0");
  EXPECT_EQ(Saved().GetInt("VelkS50MClrsAT"), 1);
}

TEST_F(MetaGame, ASecondOneGivesWayToTheFirst) {
  Open();
  const auto* first = &Meta();
  const Engine::Object& scene =
      Load([](Engine::Object& scene) { scene.AddChild("Second").Add<VelkosMetaGameSystem>(); });
  Frame();
  EXPECT_EQ(&Meta(), first);
  EXPECT_THAT(scene.Children(), IsEmpty());
}

TEST(BetterThan, CountsTheGamesBeatenAndTheStreak) {
  const auto worsening = [](int count) {
    Last100List<float> times{};
    for (int slot = 0; slot < count; ++slot) times[slot] = 50 + slot;
    return times;
  };
  // The expected numbers are the unbroken run of earlier games, newest first, that the new one
  // beats; the run over which each game beat the one before it; and the games beaten and played
  // among the latest NumGames. So 45 against 60, 50 and 70 gives 3, 1, 3, 3: it beats all three,
  // but 60 did not beat 50. NumGames limits only the last two, so 30 earlier games with a limit of
  // 10 give 30, 30, 10, 10.
  const struct {
    float Time;
    Last100List<float> Earlier;
    int NumGames;
    Shared_BetterThanInfo Expected;
  } cases[]{
      {45, {}, 100, {0, 0, 0, 0}},
      {45, {50, 60, 70}, 10, {3, 3, 3, 3}},
      {55, {50, 60, 70}, 10, {0, 0, 2, 3}},
      {50, {50, 60, 70}, 10, {0, 0, 2, 3}},  // A tie is not better.
      {45, {60, 50, 70}, 10, {3, 1, 3, 3}},
      {45, {50, 60, 40, 70}, 10, {2, 2, 3, 4}},
      {45, {50, 0, 70}, 10, {1, 1, 2, 2}},  // A damaged slot ends a run.
      {45, worsening(30), 10, {30, 30, 10, 10}},
      {45, worsening(30), 100, {30, 30, 30, 30}},
      {45, worsening(100), 100, {100, 100, 100, 100}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MetaGameSystemBase::BetterThanInfo(c.Time, c.Earlier, c.NumGames, false), c.Expected)
        << "case " << &c - cases;
  }

  Last100List<int> scores;
  scores.fill(-1);
  std::ranges::copy(std::array{300, 200, 0}, scores.begin());  // No points is still a game.
  EXPECT_EQ(MetaGameSystemBase::BetterThanInfo(400, scores, 10, true), (Shared_BetterThanInfo{3, 3, 3, 3}));
  EXPECT_EQ(MetaGameSystemBase::BetterThanInfo(250, scores, 10, true), (Shared_BetterThanInfo{0, 0, 2, 3}));
}

TEST_F(MetaGame, EachKindOfModeComparesItsOwnValuesInItsOwnDirection) {
  constexpr Shared_BetterThanInfo kBetter{1, 1, 1, 1}, kWorse{0, 0, 0, 1}, kUntouched{9, 9, 9, 9};
  using System = VelkosMetaGameSystem;
  const struct {
    void (System::*Push)();
    void (System::*Compare)();
    Shared_BetterThanInfo Time, Score;
  } cases[]{
      {&System::SetLast100_SpClassic, &System::SetBetterThanInfo_SpClassic, kBetter, kWorse},
      {&System::SetLast100_SpCubeAttack, &System::SetBetterThanInfo_SpCubeAttack, kWorse, kWorse},
      {&System::SetLast100_Sp5Minutes, &System::SetBetterThanInfo_Sp5Minutes, kUntouched, kBetter},
      {&System::SetLast100_Sp20Matches, &System::SetBetterThanInfo_Sp20Matches, kBetter, kUntouched},
  };
  Open();
  Game& game = *Game::Instance;
  for (const auto& c : cases) {
    Played({.Time = 60, .Score = 500, .Matches = 20});
    (Meta().*c.Push)();
    Played({.Time = 50, .Score = 10, .Matches = 30});
    // The list holds one game of 60 seconds, 500 points and 20 matches. The new one, with 50, 10
    // and 30, wins on a shorter time, loses on points and wins on matches, which is what
    // Sp5Minutes compares. SpCubeAttack wants the longer time, so there it loses both. The nines
    // cannot come from a list of one game, so they mark a result that was left alone.
    game.BetterThanInfoTime = game.BetterThanInfoScore = kUntouched;
    (Meta().*c.Compare)();
    EXPECT_EQ(game.BetterThanInfoTime, c.Time) << "case " << &c - cases;
    EXPECT_EQ(game.BetterThanInfoScore, c.Score) << "case " << &c - cases;
  }
}

TEST_F(MetaGame, TimeAndScoreAreComparedWithTheSameLast10To100Games) {
  Open();
  // The lists must be full: TotalGames counts only played games within the limit, so a shorter
  // list would cap it below the drawn number.
  Meta().Last100.SpClassic.Times.fill(60);
  Meta().Last100.SpClassic.Scores.fill(500);
  const Game& game = *Game::Instance;
  std::set<int> drawn;
  for (int i = 0; i < 2000; ++i) {
    Meta().SetBetterThanInfo_SpClassic();
    ASSERT_EQ(game.BetterThanInfoTime.TotalGames, game.SharedInt);
    ASSERT_EQ(game.BetterThanInfoScore.TotalGames, game.SharedInt);
    drawn.insert(game.SharedInt);
  }
  EXPECT_EQ(*drawn.begin(), 10);
  EXPECT_EQ(*drawn.rbegin(), 100);
}

TEST_F(MetaGame, RowsHoldOnlyPlayedGamesInTheOrderOfTheirMode) {
  Saved().SetString("VelkL100SpCbAtckTm", "30;0;65.25;");
  Saved().SetString("VelkL100SpCbAtckScr", "0;70;40;");
  Saved().SetString("VelkL100SpClscTm", "30;0;20;");
  Saved().SetString("VelkL100SpClscScr", "10;20;30;");
  Saved().SetString("VelkL100Sp20MtchsTm", "30;20;65.25;");
  Saved().SetString("VelkL100Sp20MtchsGms", "Food;Food;Cards;");
  Saved().SetString("VelkL100Sp1MnMtchs", "0;12;");
  Open();

  Meta().SetScrollViewData_SpCubeAttack();
  // Cube attack puts the longest time first, and slot 1 keeps its row at the end despite a time of
  // 0. In SpClassic below, the same 0 takes slot 1 out of the time rows.
  EXPECT_THAT(Slots(Meta().ScrollViewEntries_Time()), ElementsAre(2, 0, 1));
  EXPECT_THAT(Slots(Meta().ScrollViewEntries_Score()), ElementsAre(1, 2, 0));
  EXPECT_THAT(Slots(Meta().ScrollViewEntries_Played()), ElementsAre(0, 1, 2));

  Meta().SetScrollViewData_Sp20Matches();
  EXPECT_THAT(Slots(Meta().ScrollViewEntries_Time()), ElementsAre(1, 0, 2));
  EXPECT_THAT(Meta().ScrollViewEntries_Played().Data[2],
              testing::FieldsAre(2, "Cards", 65.25f, "01:05:25", 0, "0"));

  Meta().SetScrollViewData_SpClassic();
  EXPECT_THAT(Slots(Meta().ScrollViewEntries_Time()), ElementsAre(2, 0));

  Meta().SetScrollViewData_Sp1Minute();
  // A game with 0 matches was still played and gets a row, unlike the slots that hold -1.
  EXPECT_THAT(Slots(Meta().ScrollViewEntries_Score()), ElementsAre(1, 0));
  EXPECT_THAT(Meta().ScrollViewEntries_Played().Data[1], testing::FieldsAre(1, "Tarnwick", 0, "", 12, "12"));

  Meta().SetScrollViewData_CoOpClassic();
  EXPECT_THAT(Meta().ScrollViewEntries_Time().Data, IsEmpty());
}

TEST_F(MetaGame, RowsThatTieKeepTheMostRecentFirstInAFullList) {
  Open();
  auto& lists = Meta().Last100.SpCubeAttack;
  std::vector<int> oddThenEven;
  for (int slot = 0; slot < 100; ++slot) {
    // Odd slots hold 11 and even slots 10, and the higher value comes first, so the order is 1, 3
    // up to 99 and then 0, 2 up to 98. The list is full because a sort that does not keep ties in
    // order may still do so by chance on a few rows.
    lists.Times[slot] = lists.Scores[slot] = 10 + slot % 2;
    oddThenEven.push_back(slot < 50 ? 2 * slot + 1 : 2 * (slot - 50));
  }
  Meta().SetScrollViewData_SpCubeAttack();
  EXPECT_EQ(Slots(Meta().ScrollViewEntries_Time()), oddThenEven);
  EXPECT_EQ(Slots(Meta().ScrollViewEntries_Score()), oddThenEven);
}

}  // namespace
}  // namespace Testing

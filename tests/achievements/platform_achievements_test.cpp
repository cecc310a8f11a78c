/*
 * Checks how achievements pass from match totals and unlock calls into local flags, the
 * preferences and, through GameServicesSystem, the game service. The keeper records an unlock
 * locally whether or not the service can be reached; a later resend delivers it. Scores and times
 * go through the same bridge to boards, which keep their ten best. Restart stands for a new run of
 * the program, after which Begin builds the systems again from what was stored.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "achievements/game_services_system.h"
#include "achievements/velkos_achievements_system.h"
#include "engine/services/game_service.h"
#include "engine/services/storage.h"
#include "records/velkos_meta_game_system.h"
#include "shell/player_age_system.h"
#include "support/stage.h"

namespace Brevmoor::Velkos {
namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Keeper = VelkosAchievementsSystem;

class PlatformAchievementsTest : public Testing::Stage {
 protected:
  PlatformAchievementsTest() { Begin(); }

  // Clearing the log leaves only what the test itself causes.
  void Begin() {
    Make<VelkosMetaGameSystem>();
    Make<Keeper>();
    logged.clear();
  }
  // An age of 13 is enough for the service, 12 is not; the test of a child depends on that limit.
  void SignIn(int age = 13) {
    Common::PlayerAgeSystem::playerAge = age;
    Make<GameServicesSystem>().Init();
  }
  void ReachTotal(float matches) {
    VelkosMetaGameSystem::Instance->Total.Matches = matches;
    Keeper::Instance->CheckMatchAchievements();
  }
  // The default of -1 keeps a missing key apart from a locked flag, which is stored as 0.
  static int Stored(const std::string& key) { return Storage::Preferences().GetInt(key, -1); }
  static std::vector<std::int64_t> Board(std::string_view name) {
    std::vector<std::int64_t> values;
    for (const auto& entry : GameService::Get().Best(name)) values.push_back(entry.Value);
    return values;
  }
};

TEST_F(PlatformAchievementsTest, EachUnlockerRecordsItsOwnKeyOnceAndForGood) {
  const std::pair<void (Keeper::*)(), std::string> unlockers[] = {
      {&Keeper::AchievedPuzzled, "Puzzled"},
      {&Keeper::AchievedAttack, "Attack"},
      {&Keeper::AchievedStandStill, "StandStill"},
      {&Keeper::AchievedNoRotatingAround, "NoRotatingAround"},
      {&Keeper::LetItSpinAchieved, "LetItSpin"},
      {&Keeper::UpAchieved, "Up"},
      {&Keeper::DownAchieved, "Down"},
      {&Keeper::LeftAchieved, "Left"},
      {&Keeper::RightAchieved, "Right"},
      {&Keeper::UpLeftAchieved, "UpLeft"},
      {&Keeper::UpRightAchieved, "UpRight"},
      {&Keeper::DownLeftAchieved, "DownLeft"},
      {&Keeper::DownRightAchieved, "DownRight"},
      {&Keeper::AchievedTickTock, "TickTock"},
      {&Keeper::AchievedJustAMinute, "JustAMinute"},
      {&Keeper::AchievedJustTwoMinutes, "JustTwoMinutes"},
      {&Keeper::AchievedInFive, "InFive"},
      {&Keeper::AchievedJustOneTenMinutes, "JustOneTenMinutes"},
      {&Keeper::AchievedMatchMaker, "MatchMaker"},
      {&Keeper::AchievedTwenty, "Twenty"},
      {&Keeper::AchievedFifty, "Fifty"},
      {&Keeper::AchievedOneHundred, "OneHundred"},
      {&Keeper::AchievedWorkTogether, "WorkTogether"},
      {&Keeper::AchievedBringIt, "BringIt"},
  };
  SignIn();
  for (const auto& [unlock, key] : unlockers) {
    EXPECT_EQ(Stored(key), 0) << key;
    logged.clear();
    // The second call must be silent, so a single line in the log covers both.
    std::invoke(unlock, *Keeper::Instance);
    std::invoke(unlock, *Keeper::Instance);
    EXPECT_THAT(logged, ElementsAre(key + " achieved."));
    EXPECT_EQ(Stored(key), 1) << key;
    EXPECT_TRUE(GameService::Get().IsUnlocked(key)) << key;
  }

  Restart();
  Begin();
  // The flags now come from the store, and none of the calls may announce an achievement again.
  for (const auto& [unlock, key] : unlockers) std::invoke(unlock, *Keeper::Instance);
  EXPECT_THAT(logged, IsEmpty());
  EXPECT_EQ(Stored("JokersWild"), 0);
  EXPECT_EQ(Stored("Synched"), 0);
}

TEST_F(PlatformAchievementsTest, AFreshStoreGetsThe53FlagsLockedAndAFlagOfAnotherKindStaysLocked) {
  // Saved games and the service know the achievements by these keys.
  const std::string keys =
      "Puzzled Attack StandStill NoRotatingAround LetItSpin Up Down Left Right UpLeft UpRight DownLeft "
      "DownRight TickTock JustAMinute JustTwoMinutes InFive JustOneTenMinutes MatchMaker Twenty Fifty "
      "OneHundred JokersWild WorkTogether BringIt 1000 2000 3000 4000 5000 6000 7000 8000 9000 10000 15000 "
      "20000 25000 30000 35000 40000 45000 50000 55000 60000 65000 70000 75000 80000 85000 90000 95000 "
      "100000";
  Table::Values expected{{"Synched", std::int64_t{0}}};
  std::istringstream words(keys);
  for (std::string key; words >> key;) expected[key] = std::int64_t{0};
  Table::Values flags = Storage::Preferences().All();
  // Keys that start with VelkRec or VelkTtl share the preferences but are no achievement flags,
  // and would spoil the exact comparison.
  std::erase_if(flags, [](const auto& entry) {
    return entry.first.starts_with("VelkRec") || entry.first.starts_with("VelkTtl");
  });
  // 25 named achievements and 28 milestones, ten up to 10'000 and 18 from there to 100'000, make
  // 53; Synched is the one more.
  EXPECT_EQ(expected.size(), 53u + 1);
  EXPECT_EQ(flags, expected);

  Restart();
  // A flag counts only as the integer 1. The text, the float and the 2 are taken as locked, and a
  // later unlock writes the integer over the text.
  Storage::Preferences().SetString("Attack", "1");
  Storage::Preferences().SetFloat("Up", 1);
  Storage::Preferences().SetInt("Down", 2);
  Storage::Preferences().SetInt("Left", 1);
  Begin();
  const Velkos_AchievementsList& unlocked = Keeper::Instance->Achievements;
  EXPECT_FALSE(unlocked.Attack || unlocked.Up || unlocked.Down);
  EXPECT_TRUE(unlocked.Left);
  Keeper::Instance->AchievedAttack();
  EXPECT_EQ(Stored("Attack"), 1);
}

TEST_F(PlatformAchievementsTest, MilestonesUnlockAtTheirTotalsSmallestFirst) {
  ReachTotal(999);
  EXPECT_THAT(logged, IsEmpty());
  ReachTotal(2000);
  // Jumping over a milestone unlocks it too, and each unlock logs two lines.
  EXPECT_THAT(logged, ElementsAre("Total Matches is 2000", "1000 achieved.", "Total Matches is 2000",
                                  "2000 achieved."));

  // The steps follow the milestones: 9000, 10'000, then 15'000. One match less must not be enough.
  for (int total = 3000; total <= 100'000; total += total < 10'000 ? 1000 : 5000) {
    ReachTotal(float(total - 1));
    EXPECT_EQ(Stored(std::to_string(total)), 0) << total;
    ReachTotal(float(total));
    EXPECT_EQ(Stored(std::to_string(total)), 1) << total;
  }
}

TEST_F(PlatformAchievementsTest, AResetClearsAllButTheMilestonesThatTheTotalStillReaches) {
  Keeper::Instance->AchievedBringIt();
  ReachTotal(30'000);
  // After the reset 23'456 still reaches the ten milestones up to 10'000 as well as 15'000 and
  // 20'000, so twelve unlocks log two lines each.
  VelkosMetaGameSystem::Instance->Total.Matches = 23'456;
  logged.clear();
  Keeper::Instance->ResetLocalAchievments();
  EXPECT_EQ(logged.size(), 2 * 12u);

  Restart();
  Begin();
  const Velkos_AchievementsList& flags = Keeper::Instance->Achievements;
  EXPECT_TRUE(flags.TwentyThousand);
  EXPECT_FALSE(flags.TwentyFiveThousand);
  EXPECT_FALSE(flags.BringIt);
}

TEST_F(PlatformAchievementsTest, WhatWasEarnedWithoutTheServiceReachesItStepByStepThroughAResend) {
  ASSERT_FALSE(GameServicesSystem::Instance) << "an unlock with no bridge at all";
  Keeper::Instance->AchievedPuzzled();
  EXPECT_TRUE(Keeper::Instance->Achievements.Puzzled);
  EXPECT_EQ(Stored("Puzzled"), 1);
  EXPECT_THAT(logged, ElementsAre("Puzzled achieved."));
  Keeper::Instance->Achievements.JokersWild = true;
  ReachTotal(100'000);
  SignIn();
  const GameService& service = GameService::Get();
  EXPECT_FALSE(service.IsUnlocked("Puzzled"));

  Keeper::Instance->ResendAchievements();
  EXPECT_TRUE(service.IsUnlocked("Puzzled"));
  // The resend gives 52 achievements a turn, earned or not, which is the 53 without JokersWild.
  // The first goes at once and each frame, a little over a tenth of a second, brings the next, so
  // 95000 has come by frame 50 and 100000 comes with frame 51.
  for (int wait = 0; wait < 50; ++wait) Frame(0.101f);
  EXPECT_TRUE(service.IsUnlocked("95000"));
  EXPECT_FALSE(service.IsUnlocked("100000"));
  Frame(0.101f);
  EXPECT_TRUE(service.IsUnlocked("100000"));
  EXPECT_FALSE(service.IsUnlocked("Attack"));
  EXPECT_FALSE(service.IsUnlocked("JokersWild"));
}

TEST_F(PlatformAchievementsTest, ASecondKeeperGivesWayAndTheBridgeOutlivesItsScene) {
  const Keeper* first = Keeper::Instance;
  Object& scene = Load([](Object& root) {
    root.AddChild("Keeper").Add<Keeper>();
    root.AddChild("Bridge").Add<GameServicesSystem>();
  });
  EXPECT_EQ(Keeper::Instance.Get(), first);
  EXPECT_EQ(scene.GetInChildren<Keeper>(), nullptr);
  // The bridge was created inside this scene and yet has to survive it.
  scene.Destroy();
  EXPECT_TRUE(GameServicesSystem::Instance);
}

TEST_F(PlatformAchievementsTest, NothingOfAChildReachesTheService) {
  SignIn(12);
  GameService::Get().AchievementsWanted.Add([] { ADD_FAILURE(); });
  GameService::Get().LeaderboardsWanted.Add([] { ADD_FAILURE(); });
  GameServicesSystem::Instance->ShowAchievementsUI();
  GameServicesSystem::Instance->ShowLeaderboardsUI();
  GameServicesSystem::Instance->ReportScore(10, "Score");
  Keeper::Instance->AchievedAttack();
  EXPECT_EQ(Stored("Attack"), 1);
  EXPECT_THAT(Storage::Get().Open("game_service").All(), IsEmpty());
}

TEST_F(PlatformAchievementsTest, BoardsKeepTheirTenBestAsWholeNumbersAcrossRuns) {
  SignIn();
  // Asked for once: after the restart the board must still be ranked lowest first.
  GameService::Get().RankLowestFirst("Time");
  // Times lose their fraction and are kept in thousandths: 83.99 becomes 83'000 and 0.5 becomes 0.
  for (const float time : {83.99f, 0.5f, 120.f}) GameServicesSystem::Instance->ReportTime(time, "Time");
  const std::int64_t firstDay = system.Now;
  // Twelve scores for ten places, so 1 and 0 drop out, and 1234.9 is cut to 1234. Of the two fives
  // the earlier ranks first, which is why index 5 carries the time of the first report.
  for (const float score : {5.f, 1234.9f, 1.f, 9.f, 3.f, 7.f, 2.f, 8.f, 4.f, 6.f, 0.f, 5.f}) {
    GameServicesSystem::Instance->ReportScore(score, "Score");
    ++system.Now;
  }

  Restart();
  SignIn();
  EXPECT_THAT(Board("Time"), ElementsAre(0, 83'000, 120'000));
  EXPECT_THAT(Board("Score"), ElementsAre(1234, 9, 8, 7, 6, 5, 5, 4, 3, 2));
  EXPECT_EQ(GameService::Get().Best("Score").at(5).UnixTime, firstDay);
}

TEST_F(PlatformAchievementsTest, ADamagedBoardKeepsWhatCanBeRead) {
  // Value and time alternate. 30 and 10 are kept, the pair that cannot be read is dropped, and the
  // new 20 is then put between them.
  Storage::Get().Open("game_service").SetString("board/Score", "30 1 10 2 x 99999999999999999999999");
  SignIn();
  GameServicesSystem::Instance->ReportScore(20, "Score");
  EXPECT_THAT(Board("Score"), ElementsAre(30, 20, 10));
}

}  // namespace
}  // namespace Brevmoor::Velkos

/*
 * Drives the game's own achievement and leaderboard screens through the buttons a player would
 * press, and checks the catalogue against what the game records. The first test earns and reports
 * in one launch and reads the screens in the next, so the results must have been stored in
 * between. The second test runs the finish methods first and then looks up every catalogued name,
 * so a name that differs on one side shows up as a missing record.
 */
#include <gmock/gmock.h>

#include <set>

#include "achievements/game_services_system.h"
#include "achievements/velkos_achievements_system.h"
#include "engine/services/game_service.h"
#include "engine/services/storage.h"
#include "records/velkos_stats_system.h"
#include "scenes/service/service_catalogue.h"
#include "support/journey.h"

namespace Brevmoor::Velkos {
namespace {

using ::testing::ElementsAre;

class GameServiceJourney : public Testing::Journey, public ::testing::WithParamInterface<bool> {
 protected:
  // The times on the screen, from the top down.
  std::vector<std::string> Times() const {
    std::vector<std::string> times;
    for (const Drive::SeenLabel& label : app->Labels()) {
      // A colon is what marks a label as a time, so other text with a colon on these screens would
      // end up in the list as well.
      if (label.Text.find(':') != std::string::npos) times.push_back(label.Text);
    }
    return times;
  }
};

TEST_P(GameServiceJourney, WhatAPlayerEarnsIsAnnouncedAndShownOnBothScreensAfterARestart) {
  const bool landscape = GetParam();
  Launch();
  ReachMainMenu("Tarnwick", landscape);

  VelkosAchievementsSystem::Instance->AchievedPuzzled();
  VelkosAchievementsSystem::Instance->AchievedAttack();
  app->Wait(0.5f);
  EXPECT_TRUE(Says("Puzzled"));
  EXPECT_TRUE(app->WaitUntil([&] { return Says("Attack!"); }));
  EXPECT_TRUE(app->WaitUntil([&] { return !app->Shows("GameService/Notice"); }));
  // Neither ascending nor descending, so the order on the screen must come from sorting. The
  // fraction is dropped, not rounded: 252.4 gives 4:12, 59.9 gives 0:59, and 3725 is 1 hour, 2
  // minutes and 5 seconds, or 1:02:05.
  for (const float seconds : {252.4f, 3725.f, 59.9f}) {
    GameServicesSystem::Instance->ReportTime(seconds, "PuzzleModeTime");
    GameServicesSystem::Instance->ReportTime(seconds, "CubeAttackModeTime");
  }

  Launch();
  ReachMainMenu("Tarnwick", landscape);
  Press("Achievements");
  WaitFor("GameService/Achievements");
  EXPECT_TRUE(Says("2 / 53"));
  EXPECT_FALSE(app->CanPress("Play"));
  app->Key("Escape");
  app->Wait(0.5f);

  Press("Leaderboards");
  WaitFor("GameService/Leaderboards");
  EXPECT_THAT(Times(), ElementsAre("0:59", "4:12", "1:02:05"));
  // Landscape picks the mode by its name, while portrait steps on to it. The same three times now
  // stand the other way round, because in this mode the longest time ranks first.
  Press(landscape ? "Cube Attack" : "Next Mode");
  EXPECT_THAT(Times(), ElementsAre("1:02:05", "4:12", "0:59"));
  Press("Back");
  EXPECT_TRUE(app->CanPress("Play"));
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, GameServiceJourney, ::testing::Bool());

using ServiceCatalogueJourney = Testing::Journey;

TEST_F(ServiceCatalogueJourney, ListsTheVeryNamesThatTheGameUses) {
  using S = VelkosStatsSystem;
  ReachMainMenu();
  for (const auto finish : {&S::UpdateVelkosSpClassicCleared, &S::UpdateVelkosSpStationaryCleared,
                            &S::UpdateVelkosSpCubeAttackFinished, &S::UpdateVelkosSpRotateUpCleared,
                            &S::UpdateVelkosSpRotateDownCleared, &S::UpdateVelkosSpRotateLeftCleared,
                            &S::UpdateVelkosSpRotateRightCleared, &S::UpdateVelkosSpRotateUpLeftCleared,
                            &S::UpdateVelkosSpRotateUpRightCleared, &S::UpdateVelkosSpRotateDownLeftCleared,
                            &S::UpdateVelkosSpRotateDownRightCleared, &S::UpdateVelkosSp1MinuteFinished,
                            &S::UpdateVelkosSp2MinutesFinished, &S::UpdateVelkosSp5MinutesFinished,
                            &S::UpdateVelkosSp10MinutesFinished, &S::UpdateVelkosSp20MatchesCleared,
                            &S::UpdateVelkosSp50MatchesCleared, &S::UpdateVelkosSp100MatchesCleared,
                            &S::UpdateVelkosCoOpClassicCleared}) {
    std::invoke(finish, *S::Instance);
  }

  std::set<std::string> boards, achievements;
  for (const auto& mode : ServiceCatalogue::Modes()) {
    for (const auto& board : mode.Boards) {
      // One finish must leave exactly one entry. None means that the game reports under another
      // name.
      EXPECT_EQ(Engine::GameService::Get().Best(board.Name).size(), 1u) << board.Name;
      boards.insert(board.Name);
    }
  }
  for (const auto& achievement : ServiceCatalogue::Achievements()) {
    EXPECT_TRUE(Engine::Storage::Preferences().Has(achievement.Key)) << achievement.Key;
    achievements.insert(achievement.Key);
  }
  // The sets drop duplicates, so two entries that share a name would make these totals fall short.
  EXPECT_EQ(boards.size(), 31u);
  EXPECT_EQ(achievements.size(), 53u);
}

}  // namespace
}  // namespace Brevmoor::Velkos

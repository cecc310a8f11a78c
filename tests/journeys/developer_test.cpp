/*
 * Walks through the hidden developer page as a user would, by pressing named controls and reading
 * the game's singletons afterwards. Each test first unlocks the page from the credits, then starts
 * a mode if it needs one, and runs a tool through Use. The checks cover what a tool does to the
 * game, the statistics and the achievements, and which tools are offered at the time.
 */
#include "achievements/velkos_plus_achievements.h"
#include "gameplay/velkos_game.h"
#include "records/velkos_stats_system.h"
#include "screens/velkos_dev_mode.h"
#include "support/journey.h"

namespace Brevmoor::Velkos {
namespace {

class Developer : public Testing::Journey {
 protected:
  void ReachDeveloperMode() {
    ReachMainMenu();
    Press("Credits");
    // The button is checked before each press, so nine presses are shown to be too few and the
    // tenth unlocks it.
    for (int i = 0; i < 10; ++i) {
      EXPECT_FALSE(app->CanPress("Developer"));
      Press("Version");
    }
    Press("Back");
  }

  void Use(std::string_view tool) {
    Press("Developer");
    Press(tool);
  }

  // Counts the entries that are true, whichever achievements they are.
  static int Achieved() {
    return int(std::ranges::count(VelkosPlus::VelkosPlusAchievements::Instance->Entries, true));
  }
};

TEST_F(Developer, ThePageOpensTheScreensThatHaveNoServiceAndEscapeLeavesEach) {
  ReachDeveloperMode();
  for (const char* screen :
       {"Achievement Browser", "Leaderboard Navigator", "Leaderboard Panels", "Account"}) {
    SCOPED_TRACE(screen);
    Use(screen);
    EXPECT_FALSE(app->CanPress("Play"));
    EXPECT_TRUE(app->CanPress("Back"));
    app->Key("Escape");
    app->Wait(0.5f);
    // The next round starts from the main menu, so a screen that Escape fails to close ends the
    // test here.
    ASSERT_TRUE(app->CanPress("Play"));
  }

  Press("Developer");
  EXPECT_FALSE(app->CanPress("Finish Game"));
  app->Key("Escape");
  Press("Credits");
  // Another ten presses hide the page again.
  for (int i = 0; i < 10; ++i) Press("Version");
  EXPECT_FALSE(app->CanPress("Developer"));
}

TEST_F(Developer, FinishGameEndsEveryModeThroughItsOwnGameOver) {
  ReachDeveloperMode();
  const auto finish = [this](std::initializer_list<std::string_view> mode) {
    // The last name in the list tells the modes apart, for example "Up Left" under Auto-Rotate.
    SCOPED_TRACE(*std::rbegin(mode));
    StartMode(mode);
    Use("Finish Game");
    EXPECT_TRUE(VelkosGame::Instance->IsGameOver());
    // A versus match scores one point, so the two scores add up to all 108 pairs. The other modes
    // are recognised by a button of their end screen.
    if (*mode.begin() == "Versus") {
      EXPECT_EQ(VelkosGame::Instance->Player1Score + VelkosGame::Instance->Player2Score, 108);
    } else {
      EXPECT_TRUE(app->CanPress("This Game"));
    }
    // Returns to the menu, from which the next StartMode sets out.
    Press("Stop");
  };
  for (const char* mode : {"Classic", "Cube Attack", "Stationary"}) finish({"Single Player", mode});
  for (const char* way : {"Up", "Down", "Left", "Right", "Up Left", "Up Right", "Down Left", "Down Right"}) {
    finish({"Single Player", "Auto-Rotate", way});
  }
  for (const char* time : {"1 Minute", "2 Minutes", "5 Minutes", "10 Minutes"})
    finish({"Single Player", "Timed", time});
  for (const char* goal : {"20 Matches", "50 Matches", "100 Matches"})
    finish({"Single Player", "Matches", goal});
  finish({"Co-op"});
  finish({"Versus"});
}

TEST_F(Developer, FinishGameGetsPastThePauseAndTheControlsScreen) {
  ReachDeveloperMode();
  StartMode({"Single Player", "Classic"});
  Press("Pause");
  Use("Finish Game");
  EXPECT_FALSE(app->Shows("VelkosMenus/Pause"));
  EXPECT_GT(Achieved(), 0) << "The end screen evaluates the game that has just ended";

  VelkosGame::Instance->ShowTutorial = true;
  Press("Play Again");
  // Called directly instead of through the page, while the game that was just started is still to
  // show its controls.
  VelkosDevMode::Instance->FinishGame();
  WaitFor("VelkosEOG/Msg");
  // One clear from the game finished during the pause and one from this game.
  EXPECT_EQ(VelkosStatsSystem::Instance->AllTime.SpClassic.Clears, 2);

  Use("Reset Statistics");
  EXPECT_EQ(VelkosStatsSystem::Instance->AllTime.SpClassic.Clears, 0);
}

TEST_F(Developer, TheFinishingToolsGoWithAGameThatEndsBehindThePage) {
  ReachDeveloperMode();
  StartMode({"Single Player", "Timed", "1 Minute"});
  Press("Developer");
  EXPECT_TRUE(app->CanPress("Beat and Submit"));
  // Reaches the one-minute limit while the page is open, so the game ends behind it.
  VelkosGame::Instance->Playtime = 60;
  app->Wait(0.1f);
  EXPECT_FALSE(app->CanPress("Beat and Submit"));
}

TEST_F(Developer, ARunOfGamesLeavesOtherScreensAloneOnceItsEndScreenIsLeft) {
  ReachDeveloperMode();
  StartMode({"Single Player", "Classic"});
  Use("Finish 25 Games");
  Press("Stop");
  Press("Game Data");
  // Leaves time for a leftover game of the run to bring its end screen up over this one.
  app->Wait(4);
  EXPECT_TRUE(app->Shows("VelkosGameDataView/PreviousGames"));
}

TEST_F(Developer, ASubmittedResultCountsOnceAndTheGameGoesOnAsItWas) {
  ReachDeveloperMode();
  StartMode({"Single Player", "Classic"});
  VelkosGame& game = *VelkosGame::Instance;
  game.Score = 7;

  Use("Beat and Submit");
  app->Wait(1);
  EXPECT_TRUE(game.IsPlaying());
  EXPECT_EQ(game.Score, 7);
  EXPECT_LT(game.Playtime, 10);
  // The flag has to be clear again, or the real end of this game would count as already recorded.
  EXPECT_FALSE(game.ResultWasCounted);
  EXPECT_EQ(VelkosStatsSystem::Instance->AllTime.SpClassic.Clears, 1);

  // Submitting a result does not evaluate achievements by itself; the next tool does.
  EXPECT_EQ(Achieved(), 0);
  Use("Evaluate Achievements");
  EXPECT_GT(Achieved(), 0);
}

}  // namespace
}  // namespace Brevmoor::Velkos

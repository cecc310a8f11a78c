/*
 * Journeys through the screens that open from the developer page: achievements, leaderboards,
 * account and mail, and the counting of finished games towards achievements. SetUp() presses the
 * version on the credits page ten times, which the Developer button used by the tests depends on,
 * and ends on the main menu. Every test runs in a tall and in a wide window.
 */
#include "achievements/velkos_plus_achievements.h"
#include "records/velkos_stats_system.h"
#include "support/journey.h"

namespace {

using Brevmoor::VelkosPlus::VelkosPlusAchievements;

// The parameter is whether the window is wide.
class InAppScreens : public Testing::Journey, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ReachMainMenu("Tarnwick", GetParam());
    Press("Credits");
    for (int press = 0; press < 10; ++press) app->Press("Version");
    Press("Back");
  }

  void Visit(std::initializer_list<std::string_view> buttons) {
    for (std::string_view button : buttons) Press(button);
  }

  void Key(std::string_view name) {
    app->Key(name);
    app->Wait(0.3f);
  }

  // The main menu is behind the screen all the while, and out of reach until the last step.
  void EscapeTimes(int steps) {
    // Play is checked before each step, so the count has to be exact: one step too few or too many
    // fails.
    for (int step = 0; step < steps; ++step) {
      EXPECT_FALSE(app->CanPress("Play"));
      Key("Escape");
    }
    EXPECT_TRUE(app->CanPress("Play"));
  }
};

TEST_P(InAppScreens, AllFourOpenFromTheDeveloperPageAndCanBeLeft) {
  Visit({"Developer", "Achievement Browser", "Auto-Rotate", "This Week"});
  EXPECT_TRUE(Says("Let It Spin"));
  EscapeTimes(2);

  Visit({"Developer", "Leaderboard Navigator", "Auto-Rotate Down Right", "Best Score", "Today"});
  EXPECT_TRUE(Says("Friends"));
  // Five buttons were pressed but three steps lead back, as the last two choose within the same
  // screen.
  EscapeTimes(3);

  Visit({"Developer", "Leaderboard Panels", "Timed", "5 Minutes", "Clears"});
  EXPECT_TRUE(Says("Loading…"));
  EscapeTimes(4);

  Visit({"Developer", "Account", "Log In"});
  EXPECT_TRUE(Says("Please enter your username and password."));
  Visit({"New Account", "Username"});
  for (const char* entry : {"Ada", "ada@example.com", "tulip-47", "tulip-48"}) {
    app->Type(entry);
    app->Key("Tab");  // All in one burst, as a password manager types.
  }
  // The two passwords differ in their last digit, so sending the form must be refused.
  Key("Return");
  EXPECT_TRUE(Says("Please enter the same password twice."));
  EXPECT_FALSE(Says("tulip-47"));
  Visit({"Mail"});
  EXPECT_FALSE(app->CanPress("Send"));
  EscapeTimes(1);
}

TEST_P(InAppScreens, AFinishedGameCountsAtItsOwnEndScreen) {
  constexpr int kFiveClassicClears = 294;
  // Entries is read by index, so a shifted table fails here and not at some other achievement.
  ASSERT_EQ(VelkosPlusAchievements::Instance->AchievementName[kFiveClassicClears], "SpClassic_5Clears_TW");

  StartMode({"Single Player", "Classic"});
  for (int game = 1; game <= 5; ++game) {
    if (game > 1) Press("Play Again");
    Press("Developer");
    Press("Finish Game");
    ASSERT_TRUE(app->WaitUntil([&] { return app->CanPress("Play Again"); }, 30));
    app->Frame();
    EXPECT_EQ(VelkosPlusAchievements::Instance->Entries[kFiveClassicClears], game == 5);
    // The end screen counts quietly; only the developer page's evaluation announces what it achieves.
    if (game == 1) {
      // Watches for a whole second, since a toast may come late.
      EXPECT_FALSE(app->WaitUntil([&] { return Says("SpClassic_"); }, 1));
    }
  }
}

TEST_P(InAppScreens, TheDeveloperPageEvaluatesWithToasts) {
  // Set by hand, which spares playing 6000 matches.
  Brevmoor::Velkos::VelkosStatsSystem::Instance->AllTime.Totals.Matches = 6000;
  Press("Developer");
  Press("Evaluate Achievements");
  EXPECT_TRUE(app->WaitUntil([&] { return Says("Matches_6000_AT"); }, 2));
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, InAppScreens, testing::Bool());

}  // namespace

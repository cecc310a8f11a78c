/*
 * Drives the main menu through key and button presses and checks which buttons work and which
 * views appear. Open() builds the menus for a player of a given age, and each test sets up what it
 * needs, such as links or a ContentManager, before calling it. Leaving the menu shows up as the
 * shared Loading view.
 */
#include "engine/ui/view.h"
#include "framework/orientation_system.h"
#include "scenes/game/menus.h"
#include "screens/velkos_main_menu.h"
#include "shell/content_manager.h"
#include "shell/player_age_system.h"
#include "support/stage.h"

namespace {

using namespace Brevmoor::Common;
using namespace Brevmoor::Velkos;
using namespace Engine;

// The menus with no game behind them, in an app that has no selector unless a test makes one.
class MainMenu : public Testing::Stage {
 protected:
  void Open(int age) {
    PlayerAgeSystem::playerAge = age;
    // Without this flag the menu would drop every press, as the lockdown test shows.
    Make<OrientationSystem>([](OrientationSystem& orientation) {
      orientation.notInLockdown = true;
    }).Initialize();
    Load([](Object& scene) {
      const Node ui = Node::Canvas(scene, "Canvas", 0);
      ui.PlainView("Shared", "Loading");
      BuildMenus(scene, ui, ui.Group());
    });
    VelkosMainMenu::Instance->Show_All_UIViews();
    Wait(0.5f);
  }
};

TEST_F(MainMenu, ShowsAChildNoGameServiceAndNobodyADeadButton) {
  // The two ages lie on either side of the limit for game services.
  for (int age : {12, 13}) {
    Restart();
    Open(age);
    EXPECT_TRUE(CanPress("Play"));
    EXPECT_EQ(CanPress("Achievements"), age == 13);
    EXPECT_EQ(CanPress("Leaderboards"), age == 13);
    EXPECT_FALSE(CanPress("Quit"));
    EXPECT_FALSE(CanPress("Like"));
  }
}

TEST_F(MainMenu, OpensTheDeploymentsLinks) {
  deployment.Links = {.Terms = "terms", .Like = "like"};
  Restart();
  Open(30);
  Press("Like");
  Press("Credits");
  Wait(0.5f);
  Press("Terms of Use");
  // Only the terms and the like link were set, so this button has nothing to open.
  EXPECT_FALSE(CanPress("Privacy Policy"));
  EXPECT_EQ(system.Opened, (std::vector<std::string>{"like", "terms"}));
}

TEST_F(MainMenu, CannotBeLeftInAnAppWithOneContent) {
  Open(30);
  EXPECT_FALSE(CanPress("Switch Game"));
  PressKey(Key::Escape);
  Wait(1);
  EXPECT_FALSE(View::IsShown("Shared", "Loading"));
  EXPECT_TRUE(CanPress("Play"));
}

TEST_F(MainMenu, IgnoresASecondRequestToLeave) {
  Make<ContentManager>();
  Open(30);
  Press("Switch Game");
  ASSERT_TRUE(View::IsShown("Shared", "Loading"));
  // Hidden by hand, so that a second request would be seen to bring it back.
  View::Hide("Shared", "Loading");
  PressKey(Key::Escape);
  EXPECT_FALSE(View::IsShown("Shared", "Loading"));
}

TEST_F(MainMenu, TakesNoPressDuringTheLockdown) {
  Make<ContentManager>();
  Open(30);
  OrientationSystem::Instance->notInLockdown = false;
  for (const char* name : {"Play", "Game Data", "Settings", "Credits", "Switch Game"}) Press(name);
  PressKey(Key::Escape);
  // The one view left is the menu itself.
  EXPECT_EQ(View::AllShown().size(), 1u);

  // The dropped presses have not used up the one request to leave.
  OrientationSystem::Instance->notInLockdown = true;
  PressKey(Key::Escape);
  EXPECT_TRUE(View::IsShown("Shared", "Loading"));
}

}  // namespace

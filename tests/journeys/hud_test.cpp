/*
 * Journeys that start a mode and check what the heads-up display puts over it: the views of each
 * family of modes, the camera buttons of two players, the room for both blocks and the cards of
 * the poker mode. Tests compare the app's view names or the game's own objects with what should be
 * there, and Leave() brings a running mode back to the menu through the pause screen.
 */
#include <gmock/gmock.h>

#include "framework/off_axis_projection_camera.h"
#include "gameplay/velkos_game.h"
#include "scenes/content.h"
#include "screens/velkos_hud.h"
#include "support/journey.h"

namespace Brevmoor::Velkos {
namespace {

using testing::UnorderedElementsAreArray;
using Names = std::vector<std::string>;

class Hud : public Testing::Journey {
 protected:
  Names ShownViews() const {
    Names views;
    for (const std::string& view : app->Views()) {
      // Keeps the part after the slash: "VelkosHUD/SpPause" becomes "SpPause", and views of other
      // screens are dropped.
      if (view.starts_with("VelkosHUD/")) views.push_back(view.substr(view.find('/') + 1));
    }
    return views;
  }

  void Leave() {
    app->Key("Escape");
    Press("Stop");
  }
};

TEST_F(Hud, EachFamilyShowsItsOwnViewsAndOnlyItsButtonsWithoutTheTimers) {
  ReachMainMenu();
  const auto check = [this](std::initializer_list<std::string_view> mode, Names buttons, Names displays,
                            std::string_view value) {
    SCOPED_TRACE(*std::rbegin(mode));
    // Has to be set before the start, so that the first comparison finds the buttons alone.
    VelkosGame::Instance->ShowTimers = false;
    StartMode(mode);
    EXPECT_THAT(ShownViews(), UnorderedElementsAreArray(buttons));

    VelkosHUD::Instance->Show_HUD_Displays();
    app->Wait(0.3f);
    displays.insert(displays.end(), buttons.begin(), buttons.end());
    EXPECT_THAT(ShownViews(), UnorderedElementsAreArray(displays));
    EXPECT_TRUE(Says(value));

    Leave();
    EXPECT_THAT(ShownViews(), testing::IsEmpty());
  };
  const Names both = {"SpPause", "SpResetCam"};
  const Names classic = {"SpPlaytime", "SpRecordPlaytime", "SpScoresAndMultiplier"};
  check({"Single Player", "Classic"}, both, classic, "1x");
  check({"Single Player", "Stationary"}, {"SpPause"}, classic, "59:59:99");
  // The clock is already running, so the text stops before the hundredths, which cannot be
  // foretold.
  check({"Single Player", "Timed", "1 Minute"}, both, {"SpTimed"}, "00:59:");
  check({"Single Player", "Matches", "20 Matches"}, both, {"SpPlaytime", "SpMatches", "SpRecordMtchPlaytime"},
        "20");
  check({"Co-op"}, {"CoOpPause", "CoOpResetCam"}, {"CoOpTimers"}, "1x");
  check({"Versus"}, {"VsPause", "VsResetCam"}, {"VsTimers"}, "0");
}

TEST_F(Hud, EachPlayersResetButtonTurnsBackTheirOwnCamera) {
  ReachMainMenu();
  StartMode({"Versus"});
  Engine::Object& one = Common::OffAxisProjectionCameraOne::Instance->Owner();
  Engine::Object& two = Common::OffAxisProjectionCameraTwo::Instance->Owner();

  int buttons = 0;
  for (const Drive::SeenControl& control : app->Controls()) {
    if (control.Name != "Reset Camera") continue;
    // Both are turned anew for each button, so that a click which resets the wrong camera, or
    // both, is noticed.
    one.LocalRotation = two.LocalRotation = Engine::FromEuler({20, 30, 0});
    app->Click(control.Area.Center());
    const bool left = control.Area.X < app->Size().x / 2;
    EXPECT_EQ(one.LocalRotation == Engine::kNoRotation, left);
    EXPECT_EQ(two.LocalRotation == Engine::kNoRotation, !left);
    ++buttons;
  }
  // Without this the test would pass if no button had the name.
  EXPECT_EQ(buttons, 2);
}

TEST_F(Hud, BothPlayersSeeTheirWholeBlockInAWindowThatIsTooNarrow) {
  ReachMainMenu();
  StartMode({"Versus"});
  app->Wait(1);
  const auto expected = app->Cubes().size();
  app->Resize(900, 900);
  app->Wait(0.1f);
  EXPECT_EQ(app->Cubes().size(), expected);
}

TEST_F(Hud, PokerTakesOverFromTheMenuAndItsCardsGoWhenItIsLeft) {
  ReachMainMenu("Cards");
  app->Activate("SpPokerMode");
  Press("OK, Let's Play");
  EXPECT_FALSE(app->CanPress("Play"));

  const VelkosPokerModeHUDList& poker = VelkosHUD::Instance->PokerMode;
  // A copy from before the click, so its type still tells which face the card must show.
  const Drive::SeenCube cube = app->Cubes().front();
  app->Click(cube.At);
  EXPECT_EQ(poker.CardDisplays[0]->Picture.Faces.at(0)->Picture,
            Content::Shipped("Cards")->Sheet->Faces[cube.Type].Picture);

  Leave();
  EXPECT_FALSE(app->CanPress("Clear Cards"));
  EXPECT_FALSE(poker.CardDisplays[0]->Area().IsVisible());
}

}  // namespace
}  // namespace Brevmoor::Velkos

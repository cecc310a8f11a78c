/*
 * Drives co-op and versus games with two players on one screen, from raw pointer input up to the
 * final banner. Play starts a mode; Click and the Pointer calls go through input, while Select and
 * Match act for a given player. Selections are judged when a frame runs, so the tests stage
 * overlapping picks first and then call Frame. Scores, selections and cameras are read back from
 * the running game.
 */
#include <gmock/gmock.h>

#include "engine/ui/view.h"
#include "engine/world/camera.h"
#include "game_stage.h"
#include "records/velkos_meta_game_system.h"

namespace Testing {
namespace {

using namespace Brevmoor::Velkos;
using namespace Engine;
using testing::ElementsAre;

using TwoPlayers = GameStage;

TEST_F(TwoPlayers, TheMouseServesTheHalfThatItIsIn) {
  Play(&GameModesList::CoOpClassicMode);
  // Both rigs are squared up so that the chosen points show cubes 14 and 15.
  Rig(1).LocalRotation = Rig(2).LocalRotation = kNoRotation;
  Frame();
  Click(PointOf(14, 1));
  Click(PointOf(15, 2));
  EXPECT_TRUE(Game().SelectionOf(1).Holds(14));
  EXPECT_TRUE(Game().SelectionOf(2).Holds(15));

  // The step that takes the press past a tap's travel does not turn yet.
  PointerDown({900, 400});
  // The first move, 30 pixels, starts the drag without turning. The next 20 pixels give 10
  // degrees, half a degree a pixel; counting all 50 would give 25.
  for (const float x : {930.f, 950.f}) {
    Settle();
    PointerMove({x, 400});
  }
  PointerUp({950, 400});
  Settle();
  EXPECT_NEAR(ToEuler(Rig(2).Rotation()).y, 10, 0.01f);
  EXPECT_EQ(Rig(1).LocalRotation, kNoRotation);
  EXPECT_TRUE(Game().SelectionOf(2).Holds(15));
}

TEST_F(TwoPlayers, ADragIntoTheOtherHalfDoesNotCostTheNextTap) {
  Play(&GameModesList::VsClassicMode);
  for (const int pointer : {kMouse, 0}) {
    // A restart drops the cube that the previous pointer's tap selected, so the count expected
    // below is 1 for both pointers.
    Running().Restart();
    PointerDown({400, 400}, pointer);
    for (const float x : {600.f, 800.f}) {
      Settle();
      PointerMove({x, 400}, pointer);
    }
    PointerUp({800, 400}, pointer);
    Settle();
    PointerDown({320, 420}, pointer);
    PointerUp({320, 420}, pointer);
    Settle();
    EXPECT_EQ(Game().Player1NumSelectedCubes, 1) << pointer;
  }
}

TEST_F(TwoPlayers, TwoTouchesOnOneHalfDoNothing) {
  Play(&GameModesList::VsClassicMode);
  const Quat before = Rig(1).LocalRotation;
  // Either touch alone would act: pointer 0 lifts where it landed, like a tap, and pointer 1
  // travels like a drag.
  PointerDown({300, 400}, 0);
  PointerDown({350, 400}, 1);
  PointerMove({400, 450}, 1);
  PointerUp({300, 400}, 0);
  Wait(0.1f);
  EXPECT_EQ(Rig(1).LocalRotation, before);
  EXPECT_EQ(Game().Player1NumSelectedCubes, 0);
}

TEST_F(TwoPlayers, CoOpSharesTheComboButNotTheCubes) {
  Play(&GameModesList::CoOpClassicMode);
  Match(1, 1);
  Match(1, 2);
  // The nth match in a row is worth 10 × n, so the two players' matches give 10 + 20. Separate
  // combos would give 20.
  EXPECT_EQ(Game().Score, 30);
  EXPECT_EQ(VelkosMetaGameSystem::Instance->Total.Matches, 2);

  const int slot = Standing()[0];
  Select(slot, 1);
  sounds.clear();
  Select(slot, 2);
  EXPECT_EQ(Game().Player2NumSelectedCubes, 0);
  EXPECT_THAT(sounds, ElementsAre("Mismatch"));
}

TEST_F(TwoPlayers, TheLastPairCountsOnceWhenBothCompleteItTogether) {
  Play(&GameModesList::CoOpClassicMode);
  Match(107);
  const auto [a, b] = AnyPair();
  Select(a, 1);
  Select(b, 2);
  Select(b, 1);
  Select(a, 2);
  // Confirms that both players hold the whole pair before the frame judges it; without that
  // overlap the counts below would prove nothing.
  EXPECT_EQ(Game().Player2NumSelectedCubes, 2);
  Frame();
  EXPECT_TRUE(Game().IsGameOver());
  EXPECT_EQ(Game().Player1NumCubesLeft, 0);
  EXPECT_EQ(Game().NumMatches, 108);
  // The sum of 10 × n for n from 1 to 108.
  EXPECT_EQ(Game().Score, 58'860);
}

TEST_F(TwoPlayers, AVersusMatchTakesOnlyItsOwnCubesFromTheRival) {
  Play(&GameModesList::VsClassicMode);
  const auto pair = Standing(1);
  const int kept = Standing(2)[0];
  // The cube that player two will lose is picked first, so the kept one has to become the first
  // selection afterwards.
  Select(pair[0], 2);
  Select(kept, 2);
  Select(pair[0], 1);
  Select(pair[1], 1);
  Frame();
  EXPECT_EQ(Game().Player1Score, 1);
  EXPECT_EQ(Game().Player2NumSelectedCubes, 1);
  EXPECT_EQ(Game().Player2FirstSelectedCubeNum, kept);

  // After a mismatch both of player two's slots name one cube, which is still one selection.
  const int next = Standing(3)[0];
  Select(kept, 1);
  Select(next, 2);
  Frame();
  // Player two's mismatch lets go of this cube, but player one still holds it.
  EXPECT_TRUE(Cube(kept).IsSelected());
  Select(Standing(2)[1], 1);
  sounds.clear();
  Frame();
  EXPECT_THAT(sounds, ElementsAre("2", "2"));
  EXPECT_EQ(Game().Player2NumSelectedCubes, 1);
  EXPECT_EQ(Game().Player2FirstSelectedCubeNum, next);
}

TEST_F(TwoPlayers, VersusNamesItsWinner) {
  for (const auto& [ofPlayer1, banner] :
       {std::pair{55, "Player1Won"}, {53, "Player2Won"}, {54, "PlayersTied"}}) {
    Play(&GameModesList::VsClassicMode);
    // Leaves player two five matches that the restart must clear. Carried over, they would turn 55
    // to 53 into 55 to 58 and change the winner.
    Match(5, 2);
    Running().Restart();
    Match(ofPlayer1, 1);
    Match(108 - ofPlayer1, 2);
    EXPECT_TRUE(View::IsShown("VelkosEOG", banner)) << banner;
    Wait(0.5f);
    Press("Stop");
  }
}

TEST_F(TwoPlayers, StoppingGivesCameraOneTheWholeScreenFromWhereItStood) {
  Play(&GameModesList::VsClassicMode);
  EXPECT_EQ(Camera::All().size(), 2u);
  StopGame();
  // Stops here on a wrong count, before the main camera is dereferenced.
  ASSERT_EQ(Camera::All().size(), 1u);
  const Camera& camera = *Camera::Main();
  EXPECT_EQ(camera.FieldOfView, 42);
  EXPECT_EQ(camera.Viewport, (Rect{0, 0, 1, 1}));
  EXPECT_EQ(camera.Owner().Position(), Vec3(0, 0, -14.5f));
  EXPECT_FALSE(Game().GameIsMultiplayer);
  EXPECT_EQ(Game().GameModes.ActiveMode(), nullptr);
  EXPECT_TRUE(Standing().empty());
}

}  // namespace
}  // namespace Testing

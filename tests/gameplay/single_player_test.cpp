/*
 * Covers the single-player modes from input to final message: taps, drags and keys, scoring and
 * combos, restarts, wave and timed games, automatic rotation, and the records shown afterwards.
 * Most tests start a mode through the stage, match pairs directly and step time to just before and
 * just after a change is due. Others write clock, score or cube counts straight into the game to
 * reach an ending quickly. Several loop over modes in one test and stop each game before the next
 * begins.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/world/particle_system.h"
#include "game_stage.h"
#include "gameplay/modes/auto_rotate_modes.h"
#include "records/velkos_meta_game_system.h"
#include "screens/velkos_eog_screen.h"
#include "screens/velkos_hud.h"

namespace Testing {
namespace {

using namespace Brevmoor::Velkos;
using namespace Engine;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Slot 14 is 6 * 2 + 2 in layer 0, so its centre is at (-0.5, -0.5, -2.5).
constexpr int kFrontSlot = 14;  // In the middle of the near wall.

class SinglePlayer : public GameStage {
 protected:
  // Removes the turn that the opening spin leaves behind, so that a cube of the near wall is
  // really at the point PointOf() gives for it.
  void FaceTheBlock() {
    Rig().LocalRotation = kNoRotation;
    Frame();
  }
  // Ends the running game with these figures, whichever of them the mode is judged by.
  std::string Finish(float seconds, int score) {
    Game().Playtime = seconds;
    Game().Score = Game().NumMatches = score;
    Game().NumMatchesLeftToClear = 0;
    using Family = VelkosGameModeBase::Family;
    // Timed games end by the clock alone. Cube attack is over when the block is full, and the
    // other modes when it is empty.
    if (Running().Kind() != Family::Timed)
      Game().Player1NumCubesLeft = Running().Kind() == Family::CubeAttack ? 216 : 0;
    // A frame of no length lets the game notice its end without adding to the seconds that were
    // set.
    Frame(0);
    EXPECT_TRUE(Game().IsGameOver());
    // Reads the landscape text, so the game must have been opened in landscape.
    return VelkosEOGScreen::Instance->msgText.Landscape->GetText();
  }
  void PlayAgain() {
    VelkosEOGScreen::Instance->Do_PlayAgainButton_PressIfOK();
    WaitForPlay();
  }
  static const VelkosSinglePlayerHUDChangeablesList& Hud() { return VelkosHUD::Instance->SinglePlayer; }
};

TEST_F(SinglePlayer, APressIsATapBelow24PixelsAndADragAbove) {
  Play(&GameModesList::SpClassicMode);
  const struct {
    float travel;
    bool selects;
    float degrees;
  } cases[] = {{0, true, 0}, {23.9f, true, 0}, {24, false, 0}, {40, false, 20}};
  // Both the mouse and a finger are tried, as each must follow the same rule.
  for (const int pointer : {kMouse, 0}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "pointer " << pointer << " travels " << c.travel);
      Running().Restart();
      FaceTheBlock();
      // Whole coordinates make the subtraction of 24 exact, so that this case meets the limit
      // itself. Exactly 24 pixels is neither a tap nor enough to turn the block.
      const Vec2 to = glm::round(PointOf(kFrontSlot));
      // The press starts to the left and is released on the cube, so the distance travelled is
      // what decides, not the place of the release.
      PointerDown(to - Vec2(c.travel, 0), pointer);
      PointerMove(to, pointer);
      PointerUp(to, pointer);
      Wait(1);
      EXPECT_EQ(Cube(kFrontSlot).IsSelected(), c.selects);
      EXPECT_NEAR(ToEuler(Rig().Rotation()).y, c.degrees, 0.01f);
    }
  }
}

TEST_F(SinglePlayer, ADragCutShortByAPauseDoesNotCostTheNextTap) {
  Play(&GameModesList::SpClassicMode);
  for (const int pointer : {kMouse, 0}) {
    Running().Restart();
    PointerDown({100, 400}, pointer);
    PointerMove({200, 400}, pointer);
    Settle();
    // The pause comes in the middle of a drag, and the release arrives while the game is paused. A
    // drag remembered beyond that would swallow the tap that follows.
    PressKey(Key::Escape);
    PointerUp({200, 400}, pointer);
    Wait(0.5f);
    Press("Resume");
    Wait(0.5f);
    FaceTheBlock();
    PointerDown(PointOf(kFrontSlot), pointer);
    PointerUp(PointOf(kFrontSlot), pointer);
    Settle();
    EXPECT_TRUE(Cube(kFrontSlot).IsSelected()) << pointer;
  }
}

TEST_F(SinglePlayer, KeysTurnTheCameraAndSpaceResetsIt) {
  Play(&GameModesList::SpClassicMode);
  FaceTheBlock();
  Input::Get().Push({.Type = InputEvent::Kind::KeyDown, .Code = Key::Right});
  Wait(0.25f);
  Input::Get().Push({.Type = InputEvent::Kind::KeyUp, .Code = Key::Right});
  Frame();
  // A quarter of a second at 120 degrees a second makes 30. The tolerance is a little more than
  // the 2 degrees of one frame.
  EXPECT_NEAR(ToEuler(Rig().Rotation()).y, 30, 2.1f);
  PressKey(Key::Space);
  EXPECT_EQ(Rig().LocalRotation, kNoRotation);
}

TEST_F(SinglePlayer, WithoutAFreeCameraAPressSelectsAtOnceAndADragTurnsNothing) {
  for (const Mode mode : {&GameModesList::SpStationaryMode, &GameModesList::SpARLeftMode}) {
    for (const int pointer : {kMouse, 0}) {
      Play(mode);
      FaceTheBlock();
      PointerDown(PointOf(kFrontSlot), pointer);
      Settle();
      // Selected while the pointer is still down; with a free camera the choice would wait for the
      // release.
      EXPECT_TRUE(Cube(kFrontSlot).IsSelected());
      // A release this far away would count as a drag if the camera were free. Neither it nor the
      // arrow key may move the camera here.
      PointerUp({20, 20}, pointer);
      PressKey(Key::Left);
      EXPECT_EQ(Rig().LocalRotation, kNoRotation);
      StopGame();
    }
  }
}

TEST_F(SinglePlayer, TheMultiplierRisesWithQuickMatchesAndFallsStepByStep) {
  Play(&GameModesList::SpClassicMode);
  Match(3);
  // Every match is worth 10 times the multiplier, which has risen from 1 to 3.
  EXPECT_EQ(Game().Score, 10 + 20 + 30);
  // The first step down comes about 2.5 seconds after the last match, between this check and the
  // next.
  Wait(2.4f);
  EXPECT_EQ(Hud().CurrentMultiplierVal.Portrait->GetText(), "3x");
  Wait(0.2f);
  EXPECT_EQ(Hud().CurrentMultiplierVal.Portrait->GetText(), "2x");
  // The window has closed, but the combo lives while the multiplier is above 1.
  Match();
  // The match lifts the multiplier from 2 back to 3 before it scores: 60 + 30 = 90.
  EXPECT_EQ(Hud().CurrentScoreVal.Portrait->GetText(), "90");
  Wait(10);
  EXPECT_EQ(Game().Player1CurrentMultiplier, 1);
  Match();
  // After ten seconds the multiplier is back at 1, and the match adds a plain 10.
  EXPECT_EQ(Game().Score, 100);
}

TEST_F(SinglePlayer, ARestartBringsBackTheSameBlockAndClosesTheComboWindow) {
  Play(&GameModesList::SpClassicMode);
  const auto matched = AnyPair();
  Match(2);
  const int held = Standing()[0];
  Select(held);
  Running().Restart();
  EXPECT_EQ(Standing().size(), 216u);
  // AnyPair() goes by slot order and type, so the same answer means that the same types are back
  // in those slots.
  EXPECT_EQ(AnyPair(), matched);
  EXPECT_FALSE(Cube(held).IsSelected());
  EXPECT_FALSE(Cube(matched.first).IsSelected());
  EXPECT_EQ(Game().Playtime, 0);

  Match();
  EXPECT_EQ(Game().Score, 10);
  // The score starts again at 10, but the matches made before the restart still count: 2 + 1.
  EXPECT_EQ(Game().NumMatches, 3);
  Wait(0.8f);
  for (const int slot : Standing()) ASSERT_EQ(Cube(slot).Owner().LocalScale, Vec3(1));
}

TEST_F(SinglePlayer, FireworksStartASecondAfterTheWin) {
  Play(&GameModesList::SpClassicMode);
  // 108 pairs are all 216 cubes.
  Match(108);
  EXPECT_TRUE(Game().IsGameOver());
  EXPECT_THAT(TakeSounds(), Contains("Win"));
  Wait(0.95f);
  // The sounds are taken here, so the count below covers just the two seconds that follow.
  EXPECT_THAT(TakeSounds(), Not(Contains("Fireworks")));
  Wait(2);
  EXPECT_GE(std::ranges::count(sounds, "Fireworks"), 9);
  EXPECT_FALSE(ParticleSystem::All().empty());
}

TEST_F(SinglePlayer, EachResultGetsItsProudestMessage) {
  struct Result {
    float seconds;
    int score;
    const char* message;
  };
  // Each row is a career in one mode, and a result is compared with the games before it, so the
  // order matters. In the last classic game 160 points beat 50, 100, 150 and 40 out of eight
  // earlier scores, hence "4 of your last 8". A shorter time is better in the classic mode, a
  // longer one in cube attack.
  const struct {
    Mode mode;
    std::vector<Result> games;
  } careers[] = {
      {&GameModesList::SpClassicMode,
       {{50, 400, "New best time and score!"},
        {60, 500, "New best score!"},
        {40, 300, "New best time!"},
        {95, 50, "You cleared the block!"},
        {90, 100, "A better time than your last game!"},
        {85, 150, "A better score 2 games in a row!"},
        {80, 40, "A better time 3 games in a row!"},
        {99, 200, "A better score than your last 4 games!"},
        {100, 160, "Better than 4 of your last 8 games!"}}},
      {&GameModesList::SpCubeAttackMode,
       {{50, 10, "New best time and score!"}, {40, 10, "Game over!"}, {60, 10, "New best time!"}}},
      {&GameModesList::Sp1MinuteMode,
       {{60, 0, "Game over!"},
        {60, 9, "New best score!"},
        {60, 2, "Game over!"},
        {60, 3, "A better score than your last game!"},
        {60, 6, "A better score 2 games in a row!"},
        {60, 4, "Better than 3 of your last 5 games!"},
        {60, 8, "A better score than your last 4 games!"}}},
      {&GameModesList::Sp20MatchesMode,
       {{30, 0, "New best time!"}, {50, 0, "You did it!"}, {40, 0, "A better time than your last game!"}}},
  };
  // Opened here and not by Play(), which would choose portrait for these modes.
  Open("Tarnwick", true);
  for (const auto& career : careers) {
    Play(career.mode);
    for (const Result& game : career.games) {
      EXPECT_THAT(Finish(game.seconds, game.score), StartsWith(game.message));
      PlayAgain();
    }
    StopGame();
  }
}

TEST_F(SinglePlayer, CubeAttackSendsGrowingWavesUntilTheBlockIsFull) {
  Activate(&GameModesList::SpCubeAttackMode);
  WaitForPlay();
  // The first wave is the 2 x 2 x 2 core. Slots 87 and 128 are opposite corners of it and share a
  // type.
  EXPECT_EQ(Standing(), (std::vector{86, 87, 92, 93, 122, 123, 128, 129}));
  EXPECT_EQ(Cube(87).CubeTypeNum(), Cube(128).CubeTypeNum());
  // The free slots touching the core: six faces of four cubes.
  EXPECT_EQ(Game().TestableSlotsList.size(), 24u);
  // The second wave is due 4 seconds after the first.
  Wait(3.9f);
  EXPECT_EQ(Standing().size(), 8u);
  Wait(0.2f);
  EXPECT_EQ(Standing().size(), 16u);

  Match();
  Wait(1.1f);
  Match(2);
  // The pause lets the combo lapse, so the second round of matches starts at 10 again.
  EXPECT_EQ(Game().Score, 10 + 10 + 20);

  // An empty block calls the next wave at once.
  Game().Playtime = 900;
  // Of 16 cubes 6 are gone, so five pairs empty the block. At this late clock the next wave has 28
  // cubes instead of 8, and no further one follows within the next 13.9 seconds.
  Match(5);
  EXPECT_EQ(Standing().size(), 28u);
  Wait(13.9f);
  EXPECT_EQ(Standing().size(), 28u);

  sounds.clear();
  Wait(110);
  EXPECT_TRUE(Game().IsGameOver());
  EXPECT_EQ(Standing().size(), 216u);
  // The game ends by filling up, so nothing but spawn sounds may be heard, and no "Win".
  EXPECT_THAT(sounds, testing::Each("Boing"));
}

TEST_F(SinglePlayer, AutoRotationGoesItsWayOnTheScreenWhereverTheCameraStands) {
  const std::pair<Mode, Vec2> directions[] = {
      {&GameModesList::SpARUpMode, {0, 1}},         {&GameModesList::SpARDownMode, {0, -1}},
      {&GameModesList::SpARLeftMode, {-1, 0}},      {&GameModesList::SpARRightMode, {1, 0}},
      {&GameModesList::SpARUpLeftMode, {-1, 1}},    {&GameModesList::SpARUpRightMode, {1, 1}},
      {&GameModesList::SpARDownLeftMode, {-1, -1}}, {&GameModesList::SpARDownRightMode, {1, -1}},
  };
  for (const auto& [mode, direction] : directions) {
    Activate(mode);
    WaitForPlay();
    Object& block = *Game().ObjectsRoot;
    // Remembers the point of the block that faces the camera, in the block's own coordinates, so
    // that it can be found again after the turn.
    const Vec3 nearest = block.InverseTransformPoint(Rig().TransformPoint({0, 0, -1}));
    Frame(0.1f);
    // At distance 1 from the centre a small shift equals the angle in radians, and the division
    // turns it into degrees. At 6 degrees a second, a tenth of a second gives 0.6 along each axis
    // involved.
    const Vec3 moved = Rig().InverseTransformPoint(block.TransformPoint(nearest)) / kRadiansPerDegree;
    EXPECT_NEAR(moved.x, 0.6f * direction.x, 0.01f);
    EXPECT_NEAR(moved.y, 0.6f * direction.y, 0.01f);
    StopGame();
  }
}

TEST_F(SinglePlayer, AutoRotationSpeedsUpWithMatchesUntilANewGame) {
  Play(&GameModesList::SpARUpMode);
  VelkosSpARUpMode& mode = *VelkosSpARUpMode::Instance;
  Match(27);
  Running().Restart();
  // 27 matches raise the speed from 6 to 9. A restart keeps it; StartNew() goes back to 6.
  EXPECT_NEAR(mode.RotationSpeed, 9, 1e-3);
  mode.StartNew();
  EXPECT_EQ(mode.RotationSpeed, 6);
}

TEST_F(SinglePlayer, ATimedGameRefillsItsBlockAndEndsOnTheSecond) {
  Play(&GameModesList::Sp1MinuteMode);
  Match(108);
  // Clearing the last pair refills the block, so all 216 cubes stand again without a new game.
  EXPECT_EQ(Standing().size(), 216u);
  Frame();
  Match(107);
  EXPECT_EQ(Hud().CurrentNumMatchesVal.Portrait->GetText(), "215");
  // No multiplier in this mode: 215 matches at 10 each.
  EXPECT_EQ(Game().Score, 2150);

  // The last pair goes in the frame in which the time runs out.
  Game().Playtime = 59.999f;
  // This is match 108 + 107 + 1 = 216, which empties the block a second time just as the clock
  // runs out.
  Match();
  EXPECT_EQ(Hud().TimeRemainingVal.Portrait->GetText(), "00:00:00");
  Frame();
  // The end is not declared in the frame after the match but one frame later.
  EXPECT_FALSE(Game().IsGameOver());
  Frame();
  EXPECT_TRUE(Game().IsGameOver());
  // The clock stops at exactly 60, although the frames went past it.
  EXPECT_EQ(Game().Playtime, 60);
  EXPECT_EQ(VelkosMetaGameSystem::Instance->Record.Sp1Minute.Score, 216);
}

TEST_F(SinglePlayer, LosingTheFocusDuringARefillPauses) {
  Play(&GameModesList::Sp1MinuteMode);
  Match(108);
  // Sent right after the last pair has gone, while the refill is still under way.
  Input::Get().Push({.Type = InputEvent::Kind::Focus, .Focused = false});
  Wait(0.1f);
  EXPECT_TRUE(Game().IsPaused());
}

TEST_F(SinglePlayer, ARefillsSpinEndsWithItsGame) {
  Play(&GameModesList::Sp1MinuteMode);
  Match(108);
  StopGame();
  // Long enough for a spin that outlived its game to show up as a turned camera.
  Wait(3);
  EXPECT_EQ(Rig().LocalRotation, kNoRotation);

  Play(&GameModesList::Sp1MinuteMode);
  Match(108);
  // Starts the new game in the middle of the refill's spin. The old spin must not go on turning
  // the camera once the new game has set its own angle.
  Wait(0.9f);
  Running().StartNew();
  WaitForPlay();
  const Quat atStart = Rig().LocalRotation;
  EXPECT_THAT(ToEuler(atStart).y, testing::AllOf(testing::Ge(30), testing::Lt(72)));
  Wait(2);
  EXPECT_EQ(Rig().LocalRotation, atStart);
}

TEST_F(SinglePlayer, TimedAndMatchesRestartsKeepTheScoreAndTheSelection) {
  for (const Mode mode : {&GameModesList::Sp2MinutesMode, &GameModesList::Sp50MatchesMode}) {
    Play(mode);
    Match(3);
    const int held = Standing()[0];
    Select(held);
    Running().Restart();
    EXPECT_EQ(Standing().size(), 216u);
    EXPECT_EQ(Game().Playtime, 0);
    // Three matches at 10 each, again without a multiplier.
    EXPECT_EQ(Game().Score, 30);
    EXPECT_TRUE(Cube(held).IsSelected());
    if (mode == &GameModesList::Sp2MinutesMode) {
      // A timed restart counts matches from zero, while a matches game keeps its 3 and still asks
      // for the full 50 again.
      EXPECT_EQ(Game().NumMatches, 0);
      EXPECT_EQ(Hud().TimeRemainingVal.Portrait->GetText(), "02:00:00");
    } else {
      EXPECT_EQ(Game().NumMatches, 3);
      EXPECT_EQ(Hud().MatchesRemainingVal.Portrait->GetText(), "50");
    }
    StopGame();
  }
}

TEST_F(SinglePlayer, AMatchesGameEmptiesItsSlotsAndShowsItsRecordNextTime) {
  Play(&GameModesList::Sp20MatchesMode);
  // Shown as long as there is no record.
  EXPECT_THAT(Hud().RecordMtchPlayTimeVal.Portrait->GetText(), HasSubstr("59:59:99"));
  Match(19);
  // Gives the bursts of the first 19 pairs time to vanish, so that the two counted below belong to
  // the last pair.
  Wait(2);
  Match();
  EXPECT_TRUE(Game().IsGameOver());
  // All slots are empty, including those of the 176 cubes that were never matched.
  EXPECT_TRUE(std::ranges::none_of(Game().SpawnedObjects, [](VelkosCube* cube) { return cube; }));
  EXPECT_EQ(ParticleSystem::All().size(), 2u);

  // Read before the next game starts, which sets the clock back.
  const std::string time = Game().ReturnFormattedCurrentPlayedTime();
  PlayAgain();
  EXPECT_THAT(Hud().RecordMtchPlayTimeVal.Portrait->GetText(), HasSubstr(time));
}

}  // namespace
}  // namespace Testing

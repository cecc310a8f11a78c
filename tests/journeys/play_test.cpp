/*
 * Plays real games through the app's buttons and touches and compares the state of the running
 * game with what the screen says. A table drives each listed mode from the main menu to its end
 * and back. The other tests cover what the table can't: two fingers at once, pausing, and poker
 * hands. Game state is valid only once a mode has been started, so each test starts one before it
 * looks.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/services/analytics.h"
#include "gameplay/velkos_game.h"
#include "support/journey.h"
#include "support/player.h"

namespace Testing {
namespace {

using Brevmoor::Velkos::VelkosGame;
using Drive::Motion;
using Drive::Point;
using Drive::SeenCube;

// Looks the instance up on each call, so it follows a restart, but there must be a game.
const VelkosGame& Game() { return *VelkosGame::Instance; }

// With 108 matches that is 10 * (108 * 109 / 2) = 10 * 5886.
constexpr int kUnbrokenCombo = 58'860;  // 10 + 20 + ... + 1080.
constexpr int kAnyScore = -1;

struct ModeCase {
  const char* Reported;
  std::vector<std::string_view> Buttons;
  int Matches, Score;
  const char* Message;
  float Seconds = 0;  // Of a game that has a fixed length.
};

// GoogleTest finds this by its argument's namespace and names the mode in a failure instead of
// dumping its bytes.
void PrintTo(const ModeCase& mode, std::ostream* out) { *out << mode.Reported; }

constexpr const char* kBoth = "New best time and score!";
// Timed and match games are expected to give a flat 10 a match, as in 20 matches for 200. Versus
// expects 0 because its points are counted for each player and not in Score.
const ModeCase kModes[] = {
    {"PuzzleMode", {"Single Player", "Classic"}, 108, kUnbrokenCombo, kBoth},
    {"CubeAttackMode", {"Single Player", "Cube Attack"}, 3, kAnyScore, kBoth},
    {"StationaryCameraMode", {"Single Player", "Stationary"}, 108, kUnbrokenCombo, kBoth},
    {"AutoRotateUpMode", {"Single Player", "Auto-Rotate", "Up"}, 108, kAnyScore, kBoth},
    {"AutoRotateDownMode", {"Single Player", "Auto-Rotate", "Down"}, 108, kAnyScore, kBoth},
    {"AutoRotateLeftMode", {"Single Player", "Auto-Rotate", "Left"}, 108, kAnyScore, kBoth},
    {"AutoRotateRightMode", {"Single Player", "Auto-Rotate", "Right"}, 108, kAnyScore, kBoth},
    {"AutoRotateUpLeftMode", {"Single Player", "Auto-Rotate", "Up Left"}, 108, kAnyScore, kBoth},
    {"AutoRotateUpRightMode", {"Single Player", "Auto-Rotate", "Up Right"}, 108, kAnyScore, kBoth},
    {"AutoRotateDownLeftMode", {"Single Player", "Auto-Rotate", "Down Left"}, 108, kAnyScore, kBoth},
    {"AutoRotateDownRightMode", {"Single Player", "Auto-Rotate", "Down Right"}, 108, kAnyScore, kBoth},
    {"1MinuteMode", {"Single Player", "Timed", "1 Minute"}, 3, 30, "New best score!", 60},
    {"2MinutesMode", {"Single Player", "Timed", "2 Minutes"}, 3, 30, "New best score!", 120},
    {"5MinutesMode", {"Single Player", "Timed", "5 Minutes"}, 3, 30, "New best score!", 300},
    {"10MinutesMode", {"Single Player", "Timed", "10 Minutes"}, 3, 30, "New best score!", 600},
    {"20MatchesMode", {"Single Player", "Matches", "20 Matches"}, 20, 200, "New best time!"},
    {"50MatchesMode", {"Single Player", "Matches", "50 Matches"}, 50, 500, "New best time!"},
    {"100MatchesMode", {"Single Player", "Matches", "100 Matches"}, 100, 1000, "New best time!"},
    {"CoOpPuzzleMode", {"Co-op"}, 108, kUnbrokenCombo, kBoth},
    {"VersusMode", {"Versus"}, 108, 0, "Player 1 wins!"},
};

class EveryMode : public Journey, public testing::WithParamInterface<ModeCase> {};

TEST_P(EveryMode, IsPlayedToItsEnd) {
  const ModeCase& mode = GetParam();
  ReachMainMenu();
  StartMode(mode.Buttons);
  // Looks at the latest event, so it must come before play can record another one.
  EXPECT_EQ(Engine::Analytics::Recorded().back().Values.back().second, mode.Reported);

  Player(*app).PlayToEnd();
  EXPECT_EQ(Game().NumMatches, mode.Matches);
  if (mode.Score != kAnyScore) {
    EXPECT_EQ(Game().Score, mode.Score);
  }
  if (mode.Seconds > 0) {
    // Compared exactly: a timed game must stop at its length and not a frame's time beyond it.
    EXPECT_EQ(Game().Playtime, mode.Seconds);
  }
  app->Wait(0.5f);
  EXPECT_TRUE(Says(mode.Message));

  Press("Stop");
  WaitFor("Shared/GameMain");
  // Stopping must also clear the block away, not just bring back the menu.
  EXPECT_TRUE(app->Cubes().empty());
}

// The reported names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Play, EveryMode, testing::ValuesIn(kModes),
                         [](const auto& mode) { return mode.param.Reported; });

using Play = Journey;

TEST_F(Play, TwoFingersTurnAndTapTheirOwnHalvesAtOnce) {
  ReachMainMenu();
  StartMode({"Versus"});
  app->Wait(1);
  Player one(*app, 1), two(*app, 2);
  // Both touches go in before the one frame, so the game has to handle them together.
  const auto both = [this](Motion motion, Point left, Point right) {
    app->Touch(0, motion, left);
    app->Touch(1, motion, right);
    app->Frame();
  };
  const auto slotsOf = [](const Player& player) {
    std::vector<int> slots;
    for (const SeenCube& cube : player.Sees()) slots.push_back(cube.Slot);
    return slots;
  };

  // Taken from player one but compared with both, as the two blocks start out alike.
  const std::vector<int> atFirst = slotsOf(one);
  both(Motion::Down, {200, 400}, {1000, 400});
  // The fingers move in different directions, so the two blocks must end up turned differently.
  both(Motion::Move, {400, 460}, {800, 330});
  both(Motion::Up, {400, 460}, {800, 330});
  EXPECT_NE(slotsOf(one), atFirst);
  EXPECT_NE(slotsOf(two), atFirst);
  EXPECT_NE(slotsOf(one), slotsOf(two));
  // A drag must not count as a tap on the cube where it began or ended.
  EXPECT_EQ(Game().Player1NumSelectedCubes + Game().Player2NumSelectedCubes, 0);

  const Player::Pair left = one.FindPair(), right = two.FindPair();
  // Unlike types ensure that the fingers tap four different cubes, so neither player can take one
  // the other needs.
  ASSERT_NE(left.first.Type, right.first.Type);
  both(Motion::Down, left.first.At, right.first.At);
  both(Motion::Up, left.first.At, right.first.At);
  EXPECT_EQ(Game().Player1FirstSelectedCubeNum, left.first.Slot);
  EXPECT_EQ(Game().Player2FirstSelectedCubeNum, right.first.Slot);
  // The first taps select and the second ones complete the pairs, each worth one point in Versus.
  app->Wait(0.5f);
  both(Motion::Down, left.second.At, right.second.At);
  both(Motion::Up, left.second.At, right.second.At);
  EXPECT_EQ(Game().Player1Score, 1);
  EXPECT_EQ(Game().Player2Score, 1);
}

TEST_F(Play, PausingOrLosingTheFocusHidesTheBlockAndStopsTheClock) {
  ReachMainMenu();
  StartMode({"Single Player", "Classic"});
  // The focus is lost in the first round and the button pressed in the second; both must lead to
  // the same pause.
  for (const bool byFocus : {false, true}) {
    app->Wait(1);
    byFocus ? app->Focus(false) : app->Press("Pause");
    WaitFor("VelkosMenus/Pause");
    const float pausedAt = Game().Playtime;
    // Getting the focus back must not resume the game by itself, so the clock is checked after a
    // further wait.
    app->Focus(true);
    app->Wait(5);
    EXPECT_EQ(Game().Playtime, pausedAt);
    // The block is hidden by scaling its root to nothing, which keeps the cubes in place for
    // Resume.
    EXPECT_EQ(Game().ObjectsRoot->LocalScale, Engine::Vec3(0));

    Press("Resume");
    EXPECT_GT(Game().Playtime, pausedAt);
    // A match shows that the block is back and takes taps again.
    Player(*app).Match();
  }
}

TEST_F(Play, PokerHandsArePickedFromTheCards) {
  ReachMainMenu("Cards");
  app->Activate("SpPokerMode");
  Press("OK, Let's Play");
  EXPECT_FALSE(app->Shows("Shared/GameMain"));
  app->Wait(1);

  std::vector<SeenCube> hearts = app->Cubes();
  // Keeps the types 1, 5, 9 and so on up to 49, which is 13 cards of one suit.
  std::erase_if(hearts, [](const SeenCube& cube) { return cube.Type % 4 != 1 || cube.Type > 51; });
  ASSERT_GE(hearts.size(), 5u);
  app->Click(hearts[0].At);
  EXPECT_EQ(Game().NumSelectedCubes, 1);
  // Empties the selection, so that the next five clicks make up exactly one hand.
  Press("Clear Cards");
  EXPECT_EQ(Game().NumSelectedCubes, 0);

  for (int i = 0; i < 5; ++i) app->Click(hearts[i].At);
  // Five cards of a suit are at least a flush; the bound is open because they may form a better
  // hand.
  EXPECT_GE(Game().Score, 300);
  EXPECT_TRUE(Says("+" + std::to_string(Game().Score)));
  // 216 cubes, two for each of the 108 matches of a full game, less the five played.
  EXPECT_EQ(Game().Player1NumCubesLeft, 211);
}

TEST_F(Play, NoButtonOfThePauseMenuStrandsAPokerGame) {
  ReachMainMenu("Cards");
  app->Activate("SpPokerMode");
  Press("OK, Let's Play");
  for (const char* button : {"Resume", "Restart", "New Game"}) {
    // Each button must lead back into play, or the next Escape would have no game to pause.
    app->Key("Escape");
    Press(button);
    ASSERT_TRUE(Game().IsPlaying()) << button;
  }
}

}  // namespace
}  // namespace Testing

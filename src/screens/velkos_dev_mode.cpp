#include "screens/velkos_dev_mode.h"

#include <tuple>

#include "engine/core/random.h"
#include "engine/ui/view.h"
#include "gameplay/velkos_game.h"
#include "gameplay/velkos_game_mode_base.h"
#include "screens/velkos_eog_screen.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

using namespace Engine;

namespace {

constexpr float kSecondsBetweenSteps = 1.75f;
constexpr float kLongestTimedGame = 600;  // Seconds.

int WholeNumber(int min, int max) { return min + Random::Index(max - min + 1); }
float RandomPlaytime() { return Random::Range(1200, 2400); }
int RandomScore() { return VelkosGame::BASE_POINTS_PER_MATCH * WholeNumber(1, 24); }

// Everything that making up a result, or counting it, changes in the game.
auto ResultOf(VelkosGame& game) {
  return std::tie(game.Playtime, game.Score, game.NumMatches, game.NumMatchesLeftToClear,
                  game.Player1NumCubesLeft, game.Player1Score, game.Player2Score, game.ResultWasCounted);
}

}  // namespace

void VelkosDevMode::SetGameFinishData() {
  using Family = VelkosGameModeBase::Family;
  VelkosGame& game = *VelkosGame::Instance;
  const VelkosGameModeBase* mode = game.GameModes.ActiveModeWithoutPoker();
  if (!mode) return;

  switch (mode->Kind()) {
    case Family::ClassicType:
      game.Playtime = RandomPlaytime();
      game.Score = RandomScore();
      game.Player1NumCubesLeft = 0;
      break;
    case Family::CubeAttack:
      game.Playtime = Random::Range(30, 60);
      game.Score = RandomScore();
      game.Player1NumCubesLeft = VelkosGame::NUM_SPAWNED_CUBES;
      break;
    case Family::Timed:
      game.Playtime = kLongestTimedGame;
      game.NumMatches = WholeNumber(0, 9);
      break;
    case Family::Matches:
      game.Playtime = RandomPlaytime();
      game.NumMatchesLeftToClear = 0;
      break;
    case Family::Versus:
      game.Player1NumCubesLeft = 0;
      game.Player1Score = WholeNumber(0, VelkosGame::NUM_CUBE_PAIRS);
      game.Player2Score = VelkosGame::NUM_CUBE_PAIRS - game.Player1Score;
      break;
    case Family::Poker: break;
  }
}

void VelkosDevMode::FinishGame() {
  SetGameFinishData();
  onFinishGame.Invoke();
}

Routine VelkosDevMode::FinishGames(int count) {
  FinishGame();
  for (int finished = 1; finished < count; ++finished) {
    co_await Seconds{kSecondsBetweenSteps};
    // Once the end screen has been left by hand, a press would take the background and the game data away
    // from whatever screen is open now.
    if (View::IsShown(VelkosUI::VELKOS_EOG, VelkosEOGScreen::PLAY_AGAIN_SWITCH_MODE_STOP)) {
      VelkosEOGScreen::Instance->Do_PlayAgainButton_PressIfOK();
    }
    co_await Seconds{kSecondsBetweenSteps};
    FinishGame();
  }
}

void VelkosDevMode::BeatCurrentGameAndSubmitGameData() {
  VelkosGame& game = *VelkosGame::Instance;
  const VelkosGameModeBase* mode = game.GameModes.ActiveModeWithoutPoker();
  if (!mode) return;

  const auto own = std::apply([](auto... values) { return std::tuple(values...); }, ResultOf(game));
  SetGameFinishData();
  mode->CountResult();
  // Left in place, the made-up values would end the game in its next frame and be counted again.
  ResultOf(game) = own;
}

}  // namespace Brevmoor::Velkos

#include "support/player.h"

#include <map>

#include "gameplay/velkos_game_mode_base.h"

namespace Testing {

using namespace Brevmoor::Velkos;
using namespace Drive;

namespace {

constexpr int kLooks = 400;          // Enough for the slowest block to turn once by itself.
constexpr float kLongestGame = 700;  // Seconds.

const VelkosGame& Game() { return *VelkosGame::Instance; }

}  // namespace

std::vector<SeenCube> Player::Sees() const {
  std::vector<SeenCube> cubes = app_.Cubes();
  std::erase_if(cubes, [this](const SeenCube& cube) { return cube.Camera != number_; });
  return cubes;
}

std::optional<Player::Pair> Player::PairInSight() const {
  std::map<int, SeenCube> byType;
  for (const SeenCube& cube : Sees()) {
    const auto [first, isNew] = byType.emplace(cube.Type, cube);
    if (!isNew) return Pair{first->second, cube};
  }
  return std::nullopt;
}

Player::Pair Player::FindPair() {
  for (int look = 0; look < kLooks; ++look) {
    if (!Game().IsPlaying()) throw Failure("No game is being played.");
    if (const auto pair = PairInSight()) return *pair;
    Turn({70, 45});
    app_.Wait(0.1f);
  }
  throw Failure("No pair comes into sight.");
}

void Player::Turn(Point pixels) {
  // Below the block and clear of the buttons, where a press selects nothing.
  const float across = !Game().GameIsMultiplayer ? 0.25f : number_ == 1 ? 0.15f : 0.65f;
  const Point from = app_.Size() * Point(across, 0.93f);
  // A press turns nothing until it has travelled too far to be a tap.
  const Point dragging = from + Point(VelkosGame::ROTATION_INPUT_DISTANCE_LIMIT + 1, 0);
  const Point to = dragging + Point(pixels.x, -pixels.y);
  for (const auto& [motion, at] : {std::pair{Motion::Move, from},
                                   {Motion::Down, from},
                                   {Motion::Move, dragging},
                                   {Motion::Move, to},
                                   {Motion::Up, to}}) {
    app_.Mouse(motion, at);
    app_.Frame();
  }
}

void Player::MatchOnce() {
  const int before = Game().NumMatches;
  // A click can miss a cube that is moving, or of which only a sliver shows.
  for (int attempt = 0; attempt < kLooks; ++attempt) {
    const Pair pair = FindPair();
    app_.Click(pair.first.At);
    if (Game().NumMatches == before) app_.Click(pair.second.At);
    if (Game().NumMatches != before) return;
  }
  throw Failure("Clicking a pair does not match it.");
}

void Player::Match(int pairs) {
  for (int i = 0; i < pairs; ++i) MatchOnce();
}

// With a camera that cannot move, the last cubes can hide each other's twins for good.
bool Player::IsAtDeadEnd() {
  if (!Game().GameModes.SpStationaryMode->IsActiveSelf() || PairInSight()) return false;
  app_.Wait(1);  // The block may still be growing.
  return !PairInSight();
}

void Player::StartNewGame() {
  app_.Press("Pause");
  app_.Wait(0.3f);
  app_.Press("New Game");
  app_.WaitUntil([] { return Game().IsPlaying(); });
}

void Player::PlayToEnd(int matchesBeforeWaiting) {
  using Family = VelkosGameModeBase::Family;
  const VelkosGameModeBase* mode = Game().GameModes.ActiveModeWithoutPoker();
  if (!mode) throw Failure("No game that has an end is being played.");

  if (mode->Kind() == Family::CubeAttack || mode->Kind() == Family::Timed) {
    Match(matchesBeforeWaiting);
    if (!app_.WaitUntil([] { return Game().IsGameOver(); }, kLongestGame))
      throw Failure("The game does not end.");
  }
  while (!Game().IsGameOver()) IsAtDeadEnd() ? StartNewGame() : MatchOnce();
}

}  // namespace Testing

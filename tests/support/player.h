#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "drive/driver.h"

namespace Testing {

// Plays the running game with the mouse, by clicking the cubes that the driver sees.
// Whatever it cannot do, it reports by throwing Drive::Failure.
class Player {
 public:
  using Pair = std::pair<Drive::SeenCube, Drive::SeenCube>;

  // Player 2 plays in the right half of a split screen.
  explicit Player(Drive::Driver& app, int number = 1) : app_(app), number_(number) {}

  // The cubes that this player could tap now.
  std::vector<Drive::SeenCube> Sees() const;
  // Two cubes of one type that are both in sight, after looking around for them if need be.
  Pair FindPair();
  // Drags across this player's part of the screen.
  void Turn(Drive::Point pixels);

  // Makes its matches quickly enough to keep a combo going.
  void Match(int pairs = 1);
  // Up to the first frame of the end screen. Where it takes time to end a game, as in cube attack and
  // the timed modes, it makes `matchesBeforeWaiting` matches and then waits. A stationary game that has
  // no pair left in sight is given up for a new one.
  void PlayToEnd(int matchesBeforeWaiting = 3);

 private:
  std::optional<Pair> PairInSight() const;
  void MatchOnce();
  bool IsAtDeadEnd();
  void StartNewGame();

  Drive::Driver& app_;
  int number_;
};

}  // namespace Testing

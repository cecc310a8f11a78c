#pragma once

#include <gmock/gmock.h>

#include "gameplay/velkos_game.h"
#include "support/journey.h"
#include "support/player.h"

namespace Brevmoor::Velkos {

class ShellJourney : public Testing::Journey {
 protected:
  void Open(std::string_view content) {
    Press(content);
    ASSERT_TRUE(app->WaitUntil([this] { return app->CanPress("Play"); }));
    app->Wait(0.3f);
  }

  // From the main menu into a classic game, as far as the first points.
  void ScoreAMatch() {
    StartMode({"Single Player", "Classic"});
    Testing::Player(*app).Match();
    app->Wait(0.1f);
    EXPECT_EQ(VelkosGame::Instance->Score, 10);
  }

  void StopAndLeave() {
    Press("Pause");
    Press("Stop");
    Press("Switch Game");
    WaitFor("Shared/ContentSelector");
    app->Wait(2);
  }
};

}  // namespace Brevmoor::Velkos

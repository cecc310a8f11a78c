#pragma once

#include "framework/dev_mode.h"

namespace Brevmoor::Velkos {

// The developer mode's tools, which end games with made-up results.
class VelkosDevMode final : public Common::DevMode {
 public:
  static inline Engine::Ref<VelkosDevMode> Instance;

  // Follows the made-up values. The mode finds its game over in its next frame of play, so this has to
  // see that such a frame comes.
  Engine::Event<> onFinishGame;

  // Gives the running game the values of a finished one.
  static void SetGameFinishData();

  void FinishGame();
  void Finish25Games() { Start(FinishGames(25)); }
  void Finish50Games() { Start(FinishGames(50)); }
  void Finish100Games() { Start(FinishGames(100)); }
  // The statistics count a made-up result, and the game goes on as it was.
  void BeatCurrentGameAndSubmitGameData();

 private:
  void OnCreate() override { Instance = this; }
  Engine::Routine FinishGames(int count);
};

}  // namespace Brevmoor::Velkos

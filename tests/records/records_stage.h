#pragma once

#include <gmock/gmock.h>

#include "engine/services/storage.h"
#include "gameplay/velkos_game.h"
#include "records/velkos_meta_game_system.h"
#include "records/velkos_stats_system.h"
#include "saved_play.h"
#include "scenes/game/records.h"
#include "screens/velkos_hud.h"
#include "support/stage.h"

namespace Testing {

// The records and statistics beside a game that is never played: a test writes its values.
class RecordsStage : public Stage {
 protected:
  using Game = Brevmoor::Velkos::VelkosGame;
  using Hud = Brevmoor::Velkos::VelkosHUD;

  // The first call starts the scene; a later one starts it in a new run of the app.
  void Open() {
    if (Game::Instance) {
      Frame();
      Restart();
    }
    Load([](Engine::Object& scene) {
      Game::Instance = scene.AddChild("Game", false).Add<Game>();
      Game::Instance->VelkoName = "Animals";
      auto& hud = scene.AddChild("Hud").Add<Hud>();
      for (auto* texts : RecordTexts(hud)) {
        Engine::Object& text = scene.AddChild("Text", false);
        text.Add<Engine::RectTransform>();
        texts->Portrait = text.Add<Engine::Label>("-");
      }
      Brevmoor::Velkos::BuildRecords(scene);
    });
  }

  static void Played(const SavedPlay::Result& values) {
    Game::Instance->Playtime = values.Time;
    Game::Instance->Score = values.Score;
    Game::Instance->NumMatches = values.Matches;
    Game::Instance->ResultWasCounted = false;
  }

  // The record time, score and matches of one player, then the record time and score of two.
  static std::string HudRecords() {
    std::string all;
    for (auto* texts : RecordTexts(*Hud::Instance)) all += texts->Portrait->GetText() + " ";
    all.pop_back();
    return all;
  }

  static Engine::Table& Saved() { return Engine::Storage::Preferences(); }
  static auto& Meta() { return *Brevmoor::Velkos::VelkosMetaGameSystem::Instance; }
  static auto& Stats() { return *Brevmoor::Velkos::VelkosStatsSystem::Instance; }

 private:
  static std::array<Brevmoor::Common::PortraitLandscapeTextsList*, 5> RecordTexts(Hud& hud) {
    return {&hud.SinglePlayer.RecordPlayTimeVal, &hud.SinglePlayer.RecordScoreVal,
            &hud.SinglePlayer.RecordNumMatchesVal, &hud.CoOp.RecordPlayTimeVal, &hud.CoOp.RecordScoreVal};
  }
};

}  // namespace Testing

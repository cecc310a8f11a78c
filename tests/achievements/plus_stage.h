#pragma once

#include <string>
#include <vector>

#include "engine/ui/game_events.h"
#include "scenes/game/records.h"
#include "scenes/plus/plus.h"
#include "support/stage.h"

namespace Testing {

// The statistics and the in-app screens, and nothing else of the game.
class PlusStage : public Stage {
 protected:
  void LoadPlus() {
    scene = Load([](Engine::Object& root) {
      Engine::Object& systems = root.AddChild("Systems");
      Brevmoor::Velkos::BuildRecords(systems);
      Brevmoor::Velkos::BuildPlus(systems, Brevmoor::Common::Node::Canvas(root, "Canvas", 0));
    });
  }

  void Open(const std::string& event) {
    if (!scene) LoadPlus();
    Engine::GameEvents::Send(event);
    Wait(0.25f);
  }

  // The visible texts under an object, without the empty ones.
  static std::vector<std::string> TextsIn(const Engine::Object& object) {
    std::vector<std::string> texts;
    for (Engine::Label* label : object.GetAllInChildren<Engine::Label>()) {
      if (label->Area().IsVisible() && !label->GetText().empty()) texts.push_back(label->GetText());
    }
    return texts;
  }

  static bool IsShown(const Engine::Component& part) { return part.Owner().IsActiveSelf(); }

  Engine::Ref<Engine::Object> scene;
};

}  // namespace Testing

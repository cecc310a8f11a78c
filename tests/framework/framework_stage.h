#pragma once

#include "engine/ui/canvas.h"
#include "framework/orientation_system.h"
#include "support/stage.h"

namespace Testing {

// A stage with what every screen can count on: an orientation system, still in its lockdown.
class FrameworkStage : public Stage {
 protected:
  using OrientationSystem = Brevmoor::Common::OrientationSystem;

  OrientationSystem& StartOrientationSystem(const std::function<void(OrientationSystem&)>& wire = {}) {
    auto& orientation = Make<OrientationSystem>(wire);
    orientation.Initialize();
    return orientation;
  }

  // A scene that is one canvas in portrait, where a unit is a pixel.
  Engine::Object& LoadCanvas(const Engine::Template& build) {
    Engine::OrientationDetector::Get().Set(Engine::UiOrientation::Portrait);
    return Load([&](Engine::Object& scene) {
      scene.Add<Engine::Canvas>();
      build(scene);
    });
  }

  // A child that covers `place`, in canvas units from its parent's lower left.
  static Engine::Object& AddAt(Engine::Object& parent, std::string name, Engine::Rect place) {
    Engine::Object& child = parent.AddChild(std::move(name));
    auto& area = Engine::RectTransform::Of(child);
    area.AnchorMax = {0, 0};
    area.OffsetMin = place.Min();
    area.OffsetMax = place.Max();
    return child;
  }
};

}  // namespace Testing

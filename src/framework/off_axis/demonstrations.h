#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/world/camera.h"

// Small components for scenes that show the projection off, such as a room whose walls are windows.
namespace OffAxis {

class CopyLocalPosition final : public Engine::Component {
 public:
  Engine::Ref<Engine::Object> sourceTransform;

 private:
  void OnFrame() override;
};

// Keeps one of its cameras on; F1 moves on to the next.
class CameraSwitcher final : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::Camera>> cameras;
  std::size_t activeIndex = 0;

 private:
  void OnFirstFrame() override { EnableActiveCamera(); }
  void OnFrame() override;
  void EnableActiveCamera();
};

// Marks an object that a CaveTrackingController may follow.
class CaveTransformTracker final : public Engine::Component {};

// Follows the first tracker that enters the trigger on its object, until that one leaves.
class CaveTrackingController final : public Engine::Component {
 public:
  Engine::Ref<Engine::Object> localViewPoinTransform;

  bool Tracking() const { return currentCaveTransformTracker; }

 private:
  void OnCreate() override;
  void OnFrame() override;

  Engine::Ref<CaveTransformTracker> currentCaveTransformTracker;
};

// Shows a panel while somebody is being followed.
class CaveCanvasController final : public Engine::Component {
 public:
  Engine::Ref<Engine::Object> panelNotificationGameObject;
  Engine::Ref<CaveTrackingController> caveTrackingController;

 private:
  void OnFrame() override;
};

}  // namespace OffAxis

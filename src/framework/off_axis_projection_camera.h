#pragma once

#include "engine/ui/orientation_detector.h"
#include "framework/off_axis/camera_off_axis_projection.h"

namespace Brevmoor::Common {

// A pivot at the block's centre, with a camera on a child object. Turning the rig turns the view.
class OffAxisProjectionCameraBase : public Engine::Component {
 public:
  // A portrait screen is too narrow for the block, so there the eye moves up to the window, which widens
  // the view, and the window is raised, which leaves room for the head-up display.
  static constexpr Engine::Vec3 portraitViewportPosition{0, 0.035f, 0.01f};
  static constexpr Engine::Vec3 portraitPointOfView{0, 0, 0.16f};
  static constexpr Engine::Vec3 landscapeViewportPosition{0, 0, 0};
  static constexpr Engine::Vec3 landscapePointOfView{0, 0, 0};

  Engine::Ref<Engine::Camera> Camera;
  Engine::Ref<OffAxis::CameraOffAxisProjection> cameraOffAxisProjection;

  void Reset() { Owner().SetRotation(Engine::kNoRotation); }
  // Follows the detector's present orientation, whichever one is passed.
  void TurnCameraOffAxisProjectionOnOff(Engine::UiOrientation orientation = {});

 protected:
  OffAxisProjectionCameraBase() = default;
  void OnCreate() override;

 private:
  Engine::Routine FollowOrientationNextFrame();
};

class OffAxisProjectionCameraOne final : public OffAxisProjectionCameraBase {
 public:
  static inline Engine::Ref<OffAxisProjectionCameraOne> Instance;

 private:
  void OnCreate() override;
};

// Player two's rig. It switches itself off until a two-player mode wants it.
class OffAxisProjectionCameraTwo final : public OffAxisProjectionCameraBase {
 public:
  static inline Engine::Ref<OffAxisProjectionCameraTwo> Instance;

 private:
  void OnCreate() override;
};

}  // namespace Brevmoor::Common

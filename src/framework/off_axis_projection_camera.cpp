/*
 * Keeps a rig's off-axis eye and window matched to the layout that the detector reports. Creating
 * a rig subscribes it to layout changes, clears its rotation and applies the matching constants
 * one frame later; each change then applies them again.
 */
#include "framework/off_axis_projection_camera.h"

namespace Brevmoor::Common {

using namespace Engine;

void OffAxisProjectionCameraBase::OnCreate() {
  OrientationDetector::Get().Changed.Add(*this,
                                         &OffAxisProjectionCameraBase::TurnCameraOffAxisProjectionOnOff);
  Reset();
  Start(FollowOrientationNextFrame());
}

Routine OffAxisProjectionCameraBase::FollowOrientationNextFrame() {
  co_await NextFrame{};
  TurnCameraOffAxisProjectionOnOff();
}

void OffAxisProjectionCameraBase::TurnCameraOffAxisProjectionOnOff(UiOrientation) {
  const bool portrait = OrientationDetector::Get().Current() == UiOrientation::Portrait;
  cameraOffAxisProjection->SetViewportPosition(portrait ? portraitViewportPosition
                                                        : landscapeViewportPosition);
  cameraOffAxisProjection->PointOfView = portrait ? portraitPointOfView : landscapePointOfView;
}

void OffAxisProjectionCameraOne::OnCreate() {
  Instance = this;
  OffAxisProjectionCameraBase::OnCreate();
}

void OffAxisProjectionCameraTwo::OnCreate() {
  Instance = this;
  OffAxisProjectionCameraBase::OnCreate();
  // The base runs first, so the rig is already subscribed and its routine started when the object
  // goes inactive.
  Owner().SetActive(false);
}

}  // namespace Brevmoor::Common

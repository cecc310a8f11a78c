/*
 * Makes a camera show the world as if through a window seen by a movable eye. ConfigureCamera
 * clears the camera's overrides, places the window's corners in local space, then derives a
 * lopsided frustum and a matching view matrix from the eye and those corners. The corners are
 * shared state, so PlaceWindow must run before LookThroughWindow. A second component passes in the
 * eye's world position on each frame.
 */
#include "framework/off_axis/camera_off_axis_projection.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace OffAxis {

using namespace Engine;

Mat4 Matrix4x4Helper::Perspective(float left, float right, float bottom, float top, float near, float far) {
  Mat4 matrix(0);
  matrix[0][0] = 2 * near / (right - left);
  matrix[1][1] = 2 * near / (top - bottom);
  // The third column holds the sideways shift: left -1 and right 3 give 0.5, and a centred window
  // gives 0. Depth runs from -1 at the near plane to 1 at the far one.
  matrix[2] = {(left + right) / (right - left), (bottom + top) / (top - bottom), (near + far) / (near - far),
               -1};
  matrix[3][2] = 2 * far * near / (near - far);
  return matrix;
}

Mat4 Matrix4x4Helper::Rotation(Vec3 right, Vec3 up, Vec3 forward) {
  Mat4 matrix(1);
  // The axes become rows, which makes this the inverse of the rotation they describe: it takes
  // world directions to camera ones.
  for (int column = 0; column < 3; ++column) matrix[column] = {right[column], up[column], forward[column], 0};
  return matrix;
}

Mat4 Matrix4x4Helper::Translation(Vec3 translation) {
  Mat4 matrix(1);
  matrix[3] = Vec4(-translation, 1);
  return matrix;
}

void CameraOffAxisProjection::SetViewportPosition(Vec3 position) {
  viewportPosition = {position.x, position.y, std::max(position.z, MinimumNearClipPlane)};
}

void CameraOffAxisProjection::SetNearClipDistance(float distance) {
  nearClipPlane = std::max(distance, MinimumNearClipPlane);
}

void CameraOffAxisProjection::SetAspectWidth(float width) {
  aspectWidth = std::max(width, MinimumAspectSize);
}

void CameraOffAxisProjection::SetAspectHeight(float height) {
  aspectHeight = std::max(height, MinimumAspectSize);
}

void CameraOffAxisProjection::Reset() {
  PointOfView = DefaultPointOfView;
  ViewportRotation = DefaultViewportRotation;
  SetNearClipPlane = UseFixedAspectRatio = UseAspectAsViewportSize = false;
  viewportPosition = DefaultViewportPosition;
  nearClipPlane = DefaultNearClipPlane;
  aspectWidth = DefaultAspectWidth;
  aspectHeight = DefaultAspectHeight;
  MakeCameraPlain();
  cameraComponent->NearClipPlane = DefaultNearClipPlane;
}

void CameraOffAxisProjection::ConfigureCamera() {
  SetViewportPosition(viewportPosition);  // The default one lies at the eye.
  // Overrides from the last call go first, so that a fixed aspect that has since been switched off
  // doesn't linger.
  MakeCameraPlain();
  PlaceWindow();
  LookThroughWindow();
}

void CameraOffAxisProjection::MakeCameraPlain() {
  cameraComponent->CustomAspect.reset();
  cameraComponent->CustomProjection.reset();
  cameraComponent->CustomWorldToCamera.reset();
}

void CameraOffAxisProjection::PlaceWindow() {
  const float distance = std::max(viewportPosition.z, nearClipPlane);
  if (UseFixedAspectRatio) cameraComponent->CustomAspect = aspectWidth / aspectHeight;
  if (UseFixedAspectRatio && UseAspectAsViewportSize) {
    const float x = aspectWidth / 2, y = aspectHeight / 2;
    localFrustumCorners = {{{-x, -y, distance}, {-x, y, distance}, {x, y, distance}, {x, -y, distance}}};
  } else {
    localFrustumCorners = cameraComponent->FrustumCorners(distance);
  }
  viewportSize = {glm::distance(LocalLowerLeftCorner(), LocalLowerRightCorner()),
                  glm::distance(LocalLowerLeftCorner(), LocalUpperLeftCorner())};

  const Quat turn = FromEuler(ViewportRotation);
  const Vec3 shift{viewportPosition.x, viewportPosition.y, 0};
  // The shift comes before the turn, so the rotation swings the window around the camera's origin
  // and not around its own centre. The depth is already in the corners.
  for (Vec3& corner : localFrustumCorners) corner = turn * (corner + shift);
}

void CameraOffAxisProjection::LookThroughWindow() {
  // From the eye to three corners. They are a fraction of a unit long, so they are turned into the world
  // as directions: as differences of far-off world points they would be rough enough to shake the picture.
  const Mat4 toWorld = Owner().LocalToWorld();
  const auto fromEye = [&](Vec3 corner) { return Vec3(toWorld * Vec4(corner - PointOfView, 0)); };
  Vec3 lowerLeft = fromEye(LocalLowerLeftCorner());
  Vec3 lowerRight = fromEye(LocalLowerRightCorner());
  Vec3 upperLeft = fromEye(LocalUpperLeftCorner());
  // An eye on the far side sees the window from behind, where left and right change places.
  if (glm::dot(lowerRight, glm::cross(lowerLeft, upperLeft)) > 0) {
    // The upper corner must move across while the lower two still have their old places, so this
    // comes before the swap.
    upperLeft += lowerRight - lowerLeft;
    std::swap(lowerLeft, lowerRight);
  }

  const Vec3 right = glm::normalize(lowerRight - lowerLeft);
  const Vec3 up = glm::normalize(upperLeft - lowerLeft);
  const Vec3 forward = glm::normalize(glm::cross(right, up));
  // The eye's distance to the window's plane, measured at right angles. The lower limit matters
  // when the eye lies in that plane, where the division below would meet 0.
  const float eyeToWindow = std::max(MinimumNearClipPlane, glm::dot(lowerLeft, forward));

  Engine::Camera& camera = *cameraComponent;
  camera.NearClipPlane = SetNearClipPlane ? eyeToWindow : nearClipPlane;
  // Scales the window's edges to the near plane: an edge at -1 on a window 2 units away lies at
  // -0.05 on a near plane at 0.1.
  const float toNearPlane = camera.NearClipPlane / eyeToWindow;
  const Mat4 projection = Matrix4x4Helper::Perspective(
      glm::dot(right, lowerLeft) * toNearPlane, glm::dot(right, lowerRight) * toNearPlane,
      glm::dot(up, lowerLeft) * toNearPlane, glm::dot(up, upperLeft) * toNearPlane, camera.NearClipPlane,
      camera.FarClipPlane);
  camera.CustomProjection = projection;
  // The camera looks along its negative z axis, hence -forward. The move to the eye is applied
  // first, then the turn.
  camera.CustomWorldToCamera =
      Matrix4x4Helper::Rotation(right, up, -forward) * Matrix4x4Helper::Translation(WorldPointOfView());
  if (UseFixedAspectRatio && UseAspectAsViewportSize) {
    // Half the height over the distance is 1 / projection[1][1] for a centred window, so an entry
    // of 1 gives 90 degrees.
    camera.FieldOfView = 2 * std::atan(1 / projection[1][1]) / kRadiansPerDegree;
  }
}

void CameraPointOfViewController::OnCreate() {
  cameraOffAxisProjection = Owner().Get<OffAxis::CameraOffAxisProjection>();
  Validate();
}

// Without an eye to follow, or a projection on its camera to move it in, it leaves the view alone.
void CameraPointOfViewController::OnFrame() {
  if (PointOfViewTransform && cameraOffAxisProjection) {
    cameraOffAxisProjection->SetWorldPointOfView(PointOfViewTransform->Position());
  }
}

// Reports a missing eye but leaves the component running; OnFrame then skips its work.
void CameraPointOfViewController::Validate() const {
  if (PointOfViewTransform) return;
  Log::Error(fmt::format("The variable '{0}' of '{1}' of the game object '{2}' has not been assigned.",
                         " Point Of View Transform", "CameraPointOfViewController", Owner().Name));
}

}  // namespace OffAxis

/*
 * Converts between world, camera and screen through one pair of matrices. Projection and
 * WorldToCamera build them, or return the custom ones, and the two point conversions apply them
 * forwards or inverted within PixelRect.
 */
#include "engine/world/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/services/screen.h"

namespace Engine {

Rect Camera::PixelRect() const {
  const Vec2 screen = Screen::Size();
  return Rect::Between(glm::round(Viewport.Min() * screen), glm::round(Viewport.Max() * screen));
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return CustomAspect.value_or(pixels.IsEmpty() ? 1 : pixels.Width / pixels.Height);
}

Mat4 Camera::Projection() const {
  const Mat4 projection = CustomProjection.value_or(
      glm::perspective(FieldOfView * kRadiansPerDegree, Aspect(), NearClipPlane, FarClipPlane));
  if (Aspect() >= NarrowestAspect) return projection;
  // With a narrowest aspect of 0.5 and an actual one of 0.4, the picture is drawn at 0.8 of its
  // size both ways, which keeps its proportions.
  const float zoom = Aspect() / NarrowestAspect;
  return glm::scale(Mat4(1), Vec3(zoom, zoom, 1)) * projection;
}

Mat4 Camera::WorldToCamera() const {
  if (CustomWorldToCamera) return *CustomWorldToCamera;
  // The conjugate undoes the rotation, and the flip turns the camera's forward +z into the -z that
  // the projection expects.
  const Mat4 turned = glm::scale(Mat4(1), {1, 1, -1}) * glm::mat4_cast(glm::conjugate(Owner().Rotation()));
  return glm::translate(turned, -Owner().Position());
}

std::array<Vec3, 4> Camera::FrustumCorners(float distance) const {
  const float y = distance * std::tan(FieldOfView * kRadiansPerDegree / 2);
  const float x = y * Aspect();
  return {{{-x, -y, distance}, {-x, y, distance}, {x, y, distance}, {x, -y, distance}}};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Rect pixels = PixelRect();
  // Runs from -1 to 1 across the viewport; the lower bound of 1 avoids dividing by an empty size.
  const Vec2 clip = (point - pixels.Min()) / glm::max(pixels.Size(), 1.f) * 2.f - 1.f;
  // Undone one matrix at a time: their product loses too much precision near the eye.
  const Mat4 toCamera = glm::inverse(Projection());
  const Mat4 toWorld = glm::inverse(WorldToCamera());
  const auto inCamera = [&](float depth) {
    const Vec4 p = toCamera * Vec4(clip, depth, 1);
    return p / p.w;
  };
  const Vec4 near = inCamera(-1);
  // The ray starts on the near plane, not at the eye. Both points have w = 1, so their difference
  // has w = 0 and the camera's position doesn't affect the direction.
  return {Vec3(toWorld * near), glm::normalize(Vec3(toWorld * (inCamera(0.9f) - near)))};
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec4 clip = Projection() * (WorldToCamera() * Vec4(point, 1));
  return PixelRect().At(Vec2(clip) / clip.w * 0.5f + 0.5f);
}

}  // namespace Engine

#pragma once

#include <array>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

struct Ray {
  Vec3 Origin{0};
  Vec3 Direction{0, 0, 1};  // Of length 1.
};

class Camera final : public Listed<Camera> {
 public:
  float FieldOfView = 60;  // Vertical, in degrees.
  float NearClipPlane = 0.3f;
  float FarClipPlane = 100;
  Rect Viewport{0, 0, 1, 1};  // In fractions of the screen.
  // In a narrower viewport than this the picture shrinks, rather than lose its sides.
  float NarrowestAspect = 0;

  // Each of these replaces the camera's own value until it is reset to nothing.
  std::optional<float> CustomAspect;
  std::optional<Mat4> CustomProjection;
  std::optional<Mat4> CustomWorldToCamera;

  // The camera that has been running longest, if any.
  static Camera* Main() { return All().empty() ? nullptr : All().front(); }

  Rect PixelRect() const;
  float Aspect() const;
  Mat4 Projection() const;
  // Into a space that looks along -z, as the projection expects.
  Mat4 WorldToCamera() const;
  // In local space: lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> FrustumCorners(float distance) const;

  // Both go through the very matrices that draw, so what is tapped is what is seen.
  Ray ScreenPointToRay(Vec2 point) const;
  Vec2 WorldToScreenPoint(Vec3 point) const;
};

}  // namespace Engine

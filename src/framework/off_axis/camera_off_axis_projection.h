#pragma once

#include <array>

#include "engine/core/object.h"
#include "engine/world/camera.h"

namespace OffAxis {

namespace Matrix4x4Helper {

// For a camera space that looks along -z.
Engine::Mat4 Perspective(float left, float right, float bottom, float top, float near, float far);
// Into the space that has these axes.
Engine::Mat4 Rotation(Engine::Vec3 right, Engine::Vec3 up, Engine::Vec3 forward);
// Moves the point to the origin.
Engine::Mat4 Translation(Engine::Vec3 translation);

}  // namespace Matrix4x4Helper

// Makes the camera on its object show what an eye sees through a window (the viewport) that need not be
// centred before it. The camera's own field of view gives the window's size.
class CameraOffAxisProjection final : public Engine::Component {
 public:
  static constexpr float MinimumNearClipPlane = 0.01f;
  static constexpr float MinimumAspectSize = 0.01f;
  static constexpr float DefaultNearClipPlane = 0.3f;
  static constexpr float DefaultAspectWidth = 1;
  static constexpr float DefaultAspectHeight = 1;
  static constexpr Engine::Vec3 DefaultPointOfView{0, 0, 0};
  static constexpr Engine::Vec3 DefaultViewportPosition{0, 0, 0};
  static constexpr Engine::Vec3 DefaultViewportRotation{0, 0, 0};

  Engine::Vec3 PointOfView = DefaultPointOfView;            // The eye, in local space.
  Engine::Vec3 ViewportRotation = DefaultViewportRotation;  // Euler degrees, about the camera's origin.
  bool SetNearClipPlane = false;                            // Puts the near plane on the window.
  bool UseFixedAspectRatio = false;
  bool UseAspectAsViewportSize = false;  // With a fixed aspect, its two sizes are the window's.

  // These four are kept away from 0, since the projection divides by them.
  Engine::Vec3 ViewportPosition() const { return viewportPosition; }
  void SetViewportPosition(Engine::Vec3 position);
  float NearClipPlane() const { return nearClipPlane; }
  void SetNearClipDistance(float distance);
  float AspectWidth() const { return aspectWidth; }
  void SetAspectWidth(float width);
  float AspectHeight() const { return aspectHeight; }
  void SetAspectHeight(float height);

  Engine::Vec3 WorldPointOfView() const { return Owner().TransformPoint(PointOfView); }
  void SetWorldPointOfView(Engine::Vec3 point) { PointOfView = Owner().InverseTransformPoint(point); }

  // The window as the latest ConfigureCamera() left it.
  Engine::Vec2 ViewportSize() const { return viewportSize; }
  Engine::Vec3 LocalLowerLeftCorner() const { return localFrustumCorners[LowerLeftCornerIndex]; }
  Engine::Vec3 LocalLowerRightCorner() const { return localFrustumCorners[LowerRightCornerIndex]; }
  Engine::Vec3 LocalUpperLeftCorner() const { return localFrustumCorners[UpperLeftCornerIndex]; }
  Engine::Vec3 LocalUpperRightCorner() const { return localFrustumCorners[UpperRightCornerIndex]; }
  Engine::Vec3 LowerLeftCorner() const { return Owner().TransformPoint(LocalLowerLeftCorner()); }
  Engine::Vec3 LowerRightCorner() const { return Owner().TransformPoint(LocalLowerRightCorner()); }
  Engine::Vec3 UpperLeftCorner() const { return Owner().TransformPoint(LocalUpperLeftCorner()); }
  Engine::Vec3 UpperRightCorner() const { return Owner().TransformPoint(LocalUpperRightCorner()); }

  Engine::Ref<Engine::Camera> Camera() const { return cameraComponent; }
  void ConfigureCamera();
  // Restores every default and leaves a plain camera.
  void Reset();

 private:
  enum { LowerLeftCornerIndex, UpperLeftCornerIndex, UpperRightCornerIndex, LowerRightCornerIndex };

  void OnCreate() override { cameraComponent = Owner().Get<Engine::Camera>(); }
  void OnFirstFrame() override { ConfigureCamera(); }
  void OnAfterFrame() override { ConfigureCamera(); }
  void MakeCameraPlain();
  void PlaceWindow();
  void LookThroughWindow();

  Engine::Ref<Engine::Camera> cameraComponent;
  std::array<Engine::Vec3, 4> localFrustumCorners{};
  Engine::Vec3 viewportPosition = DefaultViewportPosition;  // x and y shift it; z is its distance.
  Engine::Vec2 viewportSize{0};
  float nearClipPlane = DefaultNearClipPlane;
  float aspectWidth = DefaultAspectWidth;
  float aspectHeight = DefaultAspectHeight;
};

// Keeps the eye of the projection on its object wherever another object is.
class CameraPointOfViewController final : public Engine::Component {
 public:
  Engine::Ref<Engine::Object> PointOfViewTransform;

  Engine::Ref<OffAxis::CameraOffAxisProjection> CameraOffAxisProjection() const {
    return cameraOffAxisProjection;
  }
  // Logs an error when there is no object to follow.
  void Validate() const;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Engine::Ref<OffAxis::CameraOffAxisProjection> cameraOffAxisProjection;
};

}  // namespace OffAxis

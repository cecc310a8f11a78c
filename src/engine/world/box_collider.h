#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/world/camera.h"

namespace Engine {

// A box around its object's origin that rays can hit.
class BoxCollider final : public Listed<BoxCollider> {
 public:
  Vec3 Size{1};
};

struct RaycastHit {
  Ref<BoxCollider> Collider;
  float Distance = 0;
  Vec3 Point{0};
};

// The running colliders as they stand now, ready for any number of rays.
class RayCaster {
 public:
  RayCaster();
  std::optional<RaycastHit> Cast(const Ray& ray, float maxDistance) const;

 private:
  struct Box {
    BoxCollider* collider;
    Mat4 worldToBox;  // Into a cube of edge 1 around the origin.
    Vec3 center;
    float radius;
  };
  std::vector<Box> boxes_;
};

inline std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) {
  return RayCaster().Cast(ray, maxDistance);
}

// Reports the colliders that come into and go out of a box around its object, at physics steps.
class Trigger final : public Component {
 public:
  Vec3 Size{1};
  Event<BoxCollider&> Entered;
  Event<BoxCollider&> Exited;

 private:
  void OnPhysicsStep() override;

  std::vector<Ref<BoxCollider>> inside_;
};

}  // namespace Engine

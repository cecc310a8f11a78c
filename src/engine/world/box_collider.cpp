/*
 * Casts rays at boxes and reports which boxes enter or leave a trigger. Both start from a matrix
 * that takes a cube of edge 1 to the box in the world. A RayCaster inverts these matrices once,
 * then tests each ray against bounding spheres and, where those are hit, in the box's own space. A
 * trigger compares world bounds at each physics step with the list from the step before.
 */
#include "engine/world/box_collider.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/core/object.h"

namespace Engine {
namespace {

Mat4 BoxToWorld(const Object& object, Vec3 size) { return glm::scale(object.LocalToWorld(), size); }

// Where a ray enters the cube of edge 1 around the origin, in lengths of its direction.
std::optional<float> Entry(Vec3 origin, Vec3 direction, float limit) {
  // Starting at 0 makes a ray that begins inside the box hit at distance 0.
  float enter = 0, leave = limit;
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > 0.5f) return {};
      continue;
    }
    // From x = -2 with direction 1 the two sides are met at 1.5 and 2.5. The ray is inside the box
    // where the spans of all three axes overlap.
    const float low = (-0.5f - origin[axis]) / direction[axis];
    const float high = (0.5f - origin[axis]) / direction[axis];
    enter = std::max(enter, std::min(low, high));
    leave = std::min(leave, std::max(low, high));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

// Compares the boxes' bounds along the world's axes.
bool Overlap(const Mat4& a, const Mat4& b) {
  // Half of each box's extent: two upright cubes of edge 1 reach 1 together, so centres 1 apart
  // still count as overlapping.
  Vec4 reach(0);
  for (int axis = 0; axis < 3; ++axis) reach += (glm::abs(a[axis]) + glm::abs(b[axis])) / 2.f;
  return glm::all(glm::lessThanEqual(glm::abs(a[3] - b[3]), reach));
}

}  // namespace

RayCaster::RayCaster() {
  for (BoxCollider* collider : BoxCollider::All()) {
    const Mat4 toWorld = BoxToWorld(collider->Owner(), collider->Size);
    if (std::abs(glm::determinant(toWorld)) < 1e-12f) continue;  // Not grown yet.
    const Vec3 edges(glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2]));
    // A snapshot with a plain pointer: a caster must not be used after its colliders are
    // destroyed, and doesn't see them move.
    boxes_.push_back({collider, glm::inverse(toWorld), Vec3(toWorld[3]), glm::length(edges) / 2});
  }
}

std::optional<RaycastHit> RayCaster::Cast(const Ray& ray, float maxDistance) const {
  std::optional<RaycastHit> nearest;
  const Vec3 from = ray.Origin, towards = ray.Direction;
  for (const Box& box : boxes_) {
    // Most boxes are nowhere near the ray, which their bounding spheres tell cheaply.
    const float x = box.center.x - from.x, y = box.center.y - from.y, z = box.center.z - from.z;
    const float along = x * towards.x + y * towards.y + z * towards.z;
    if (along - box.radius > maxDistance) continue;
    // The squared distance from the centre to the ray's line, which holds only for a direction of
    // length 1.
    if (x * x + y * y + z * z - along * along > box.radius * box.radius) continue;

    const auto distance =
        Entry(box.worldToBox * Vec4(from, 1), box.worldToBox * Vec4(towards, 0), maxDistance);
    if (!distance) continue;
    // Later boxes must be at least as near, so the last hit is the nearest.
    maxDistance = *distance;
    nearest = RaycastHit{box.collider, *distance, from + towards * *distance};
  }
  return nearest;
}

void Trigger::OnPhysicsStep() {
  const Mat4 volume = BoxToWorld(Owner(), Size);
  std::vector<Ref<BoxCollider>> now;
  for (BoxCollider* collider : BoxCollider::All()) {
    if (Overlap(volume, BoxToWorld(collider->Owner(), collider->Size))) now.emplace_back(collider);
  }
  // Stored before the events go out, and the loops use local lists, so handlers don't disturb
  // them.
  const auto before = std::exchange(inside_, now);
  const auto report = [](const auto& these, const auto& butNotThose, const Event<BoxCollider&>& event) {
    for (BoxCollider* collider : these) {
      if (collider && !std::count(butNotThose.begin(), butNotThose.end(), collider)) event.Invoke(*collider);
    }
  };
  report(before, now, Exited);
  report(now, before, Entered);
}

}  // namespace Engine

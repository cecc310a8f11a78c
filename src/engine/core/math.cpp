/*
 * Implements the rotations, rectangles, flat transformations and easing curves declared in the
 * header. FromEuler and ToEuler must agree on the order of turns, since the second reads its
 * angles from the matrix that the first one's order produces.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

Quat FromEuler(Vec3 degrees) {
  const Vec3 angle = degrees * kRadiansPerDegree;
  return glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angle.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // With this order of turns m[2][1] is minus the sine of x. Rounding can push it just past 1,
  // where asin would give NaN.
  Vec3 angle(std::asin(std::clamp(-m[2][1], -1.f, 1.f)), 0, 0);
  if (std::abs(m[2][1]) < 0.99999f) {
    angle.y = std::atan2(m[2][0], m[2][2]);
    angle.z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down, the turns about y and z are one turn.
    angle.y = std::atan2(-m[0][2], m[0][0]);
  }
  // Brings negative angles into range: -90 becomes 270.
  return glm::mod(angle / kRadiansPerDegree + 360.f, 360.f);
}

// With length 2 and time 3 the result is 2 - |3 - 2| = 1, on the way down.
float PingPong(float time, float length) { return length - std::abs(glm::mod(time, 2 * length) - length); }

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 min = glm::max(Min(), other.Min());
  // Rectangles that do not meet give size zero, not a negative one: spans 0 to 2 and 3 to 5 give 3
  // to 3.
  return Between(min, glm::max(min, glm::min(Max(), other.Max())));
}

Rect Affine::BoundsOf(const Rect& rect) const {
  // The absolute values add up how far both turned sides reach along each axis.
  return Rect::Around((*this)(rect.Center()), glm::abs(XAxis * rect.Width) + glm::abs(YAxis * rect.Height));
}

Vec2 Affine::Undo(Vec2 p) const {
  const float area = XAxis.x * YAxis.y - XAxis.y * YAxis.x;
  // The axes are parallel or zero, so there is no inverse to compute.
  if (area == 0) return {0, 0};
  p -= Origin;
  return Vec2(p.x * YAxis.y - p.y * YAxis.x, XAxis.x * p.y - XAxis.y * p.x) / area;
}

Affine Affine::After(const Affine& inner) const {
  const auto turned = [this](Vec2 v) { return XAxis * v.x + YAxis * v.y; };
  // Axes are directions, so they are turned without adding Origin.
  return {(*this)(inner.Origin), turned(inner.XAxis), turned(inner.YAxis)};
}

float Eased(Ease ease, float progress) {
  const float t = std::clamp(progress, 0.f, 1.f);
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * rest * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    // Overshoots before it settles: halfway it gives 1 + 0.25 * 0.35 = 1.0875.
    case Ease::OutBack: return 1 + rest * rest * (1.7f - 2.7f * rest);
  }
  return t;
}

}  // namespace Engine

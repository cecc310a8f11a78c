/*
 * Draws all its numbers from one 64-bit state that Next advances, so the same seed and the same
 * order of calls give the same results.
 */
#include "engine/core/random.h"

#include <cmath>

namespace Engine {

// SplitMix64.
std::uint32_t Random::Next() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return std::uint32_t((z ^ (z >> 31)) >> 32);
}

int Random::Index(int count) {
  // Scales 32 random bits to the count without a division: for a count of 6, a draw of 2^31 gives
  // 3.
  return count > 0 ? int((std::uint64_t{Get().Next()} * std::uint64_t(count)) >> 32) : 0;
}

float Random::Range(float min, float max) { return std::lerp(min, max, float(Get().Next() / 4294967295.0)); }

Vec3 Random::Direction() {
  // Equal slices of height cover equal areas of a sphere, so an even z gives even directions.
  const float z = Range(-1, 1);
  const float angle = Range(0, 2 * kPi);
  const float radius = std::sqrt(1 - z * z);
  return {radius * std::cos(angle), radius * std::sin(angle), z};
}

// Shoemake's method, under which every orientation is equally likely.
Quat Random::Rotation() {
  const float share = Range(0, 1);
  const float first = Range(0, 2 * kPi);
  const float second = Range(0, 2 * kPi);
  // The squares of a and b add up to 1, so the quaternion has unit length.
  const float a = std::sqrt(1 - share), b = std::sqrt(share);
  return {a * std::sin(first), a * std::cos(first), b * std::sin(second), b * std::cos(second)};
}

}  // namespace Engine

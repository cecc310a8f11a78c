#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace Engine {

// The one source of chance. Its arithmetic is our own, so a seed replays a run on any machine.
class Random : public Service<Random> {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // From 0 to count - 1; 0 when there is nothing to choose from.
  static int Index(int count);
  // Both ends are possible.
  static float Range(float min, float max);
  static Vec3 Direction();
  static Quat Rotation();

 private:
  std::uint32_t Next();

  std::uint64_t state_;
};

}  // namespace Engine

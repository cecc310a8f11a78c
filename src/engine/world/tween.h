#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

// Turns its object over time and then removes itself, so `while (tween) co_await NextFrame{};` waits
// for the end. The three angles move one by one from their present values, not by the shorter way.
class Tween final : public Component {
 public:
  static Ref<Tween> RotateTo(Object& object, Vec3 eulerDegrees, float seconds, Ease ease);

  Tween(Vec3 from, Vec3 to, float seconds, Ease ease)
      : from_(from), to_(to), seconds_(seconds), ease_(ease) {}

 private:
  void OnFrame() override;

  Vec3 from_, to_;
  float seconds_;
  Ease ease_;
  float elapsed_ = 0;
};

}  // namespace Engine

#pragma once

#include "engine/core/component.h"

namespace Brevmoor::Common {

// One sawtooth for everything that pulses, so that all of it pulses together.
class Timer final : public Engine::Component {
 public:
  static inline Engine::Ref<Timer> Instance;

  // Rises from 0 to 1.5 in three seconds and starts again.
  float Time() const { return time_; }

 private:
  void OnCreate() override { Instance = this; }
  void OnFrame() override {
    time_ += 0.5f * Engine::Time::Delta();
    if (time_ > 1.5f) time_ = 0;
  }

  float time_ = 0;
};

}  // namespace Brevmoor::Common

#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace Engine {

// What a routine can wait for.
struct Seconds {
  float Value;
};
struct NextFrame {};
struct PhysicsStep {};
struct EndOfFrame {};

using RoutineId = std::uint64_t;  // 0 is no routine.

// Steps spread over frames; nothing runs until a component's Start() is given it. A routine outlives
// the call that made it, so it takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Routine {
 public:
  enum class Phase { Frame, Physics, FrameEnd };

  struct promise_type {
    Phase phase = Phase::Frame;
    float seconds = 0;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(Seconds wait) { return WaitFor(Phase::Frame, wait.Value); }
    std::suspend_always await_transform(NextFrame) { return WaitFor(Phase::Frame, 0); }
    std::suspend_always await_transform(PhysicsStep) { return WaitFor(Phase::Physics, 0); }
    std::suspend_always await_transform(EndOfFrame) { return WaitFor(Phase::FrameEnd, 0); }

    std::suspend_always WaitFor(Phase nextPhase, float delay) {
      phase = nextPhase;
      seconds = delay;
      return {};
    }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

 private:
  friend class Scheduler;
  using Coroutine = std::coroutine_handle<promise_type>;
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

}  // namespace Engine

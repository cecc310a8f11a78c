#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Engine {

class Object;

namespace Time {
inline constexpr float kPhysicsStep = 0.02f;  // Seconds.
// Seconds that this frame lasts or, inside a physics step, that the step lasts.
float Delta();
// Seconds of frames since the engine started.
double Now();
}  // namespace Time

// A piece of behaviour on an object.
class Component : public Referable {
 public:
  Object& Owner() const { return *owner_; }

  bool IsEnabled() const { return enabled_; }
  // Enabled, on an object that is active.
  bool IsRunning() const { return running_; }
  void SetEnabled(bool enabled);
  // Removes this component; its object stays.
  void Destroy();

  // Runs the routine up to its first wait. It is stopped when the object is deactivated or destroyed,
  // but not when only this component is disabled. On an inactive object nothing starts.
  RoutineId Start(Routine routine);
  void Stop(RoutineId routine);
  void StopAllRoutines() { ++routineEpoch_; }

  // A delayed call survives deactivation and dies with this component.
  void After(float seconds, std::function<void()> call);
  template <std::derived_from<Component> T>
  void After(float seconds, void (T::*method)()) {
    After(seconds, [this, method] { (static_cast<T*>(this)->*method)(); });
  }

 private:
  friend class Object;
  friend class Scheduler;
  enum Step : std::uint8_t { kFrame = 1, kAfterFrame = 2, kPhysics = 4, kEveryStep = 7 };

  // Called when the component is put on its object, active or not, before it is wired.
  virtual void OnAttach() {}
  // Called when the object first becomes active, even if the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  // A component that leaves a step alone is taken off that step's list, so it costs nothing per frame.
  virtual void OnFrame() { wantedSteps_ &= ~kFrame; }
  virtual void OnAfterFrame() { wantedSteps_ &= ~kAfterFrame; }
  virtual void OnPhysicsStep() { wantedSteps_ &= ~kPhysics; }
  virtual void OnDisable() {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnDestroy() {}

  // Makes the calls that bring the component in line with its own flag and its object's.
  void Sync();
  void Finish();

  Object* owner_ = nullptr;
  std::uint32_t routineEpoch_ = 0;  // Routines started in an earlier epoch are stopped.
  std::uint8_t wantedSteps_ = kEveryStep;
  std::uint8_t listedSteps_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool hadFirstFrame_ = false;
  bool dying_ = false;
};

// A component of a kind that the engine goes through as a whole, such as cameras or colliders.
template <class T>
class Listed : public Component {
 public:
  // The running ones, in the order in which they started to run.
  static const std::vector<T*>& All() { return all_; }

 private:
  void OnEnable() final { all_.push_back(static_cast<T*>(this)); }
  void OnDisable() final { std::erase(all_, static_cast<T*>(this)); }

  static inline std::vector<T*> all_;
};

}  // namespace Engine

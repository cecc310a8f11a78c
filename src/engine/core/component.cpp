/*
 * Drives a component's life by comparing its flags with its object's state and making the calls
 * that are due. Enabling and finishing both go through Sync, while routines and delayed calls are
 * handed to the scheduler.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scheduler.h"

namespace Engine {

float Time::Delta() { return Scheduler::Get().Delta(); }
double Time::Now() { return Scheduler::Get().Now(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Sync();
}

// Any of these calls may deactivate or destroy the object, so every test reads the flags afresh.
void Component::Sync() {
  if (!created_ && !dying_ && owner_->IsActiveInHierarchy()) {
    created_ = true;
    OnCreate();
  }
  const bool shouldRun = enabled_ && !dying_ && owner_->IsActiveInHierarchy();
  if (shouldRun == running_) return;
  running_ = shouldRun;
  if (running_) {
    Scheduler::Get().Enlist(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

void Component::Finish() {
  if (std::exchange(dying_, true)) return;
  // With dying_ already set, this can only switch the component off, so OnDisable comes before
  // OnDestroy.
  Sync();
  if (created_) OnDestroy();
}

void Component::Destroy() {
  if (dying_) return;
  Finish();
  Revoke();
  auto& siblings = owner_->components_;
  const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
  // Ownership passes to the scheduler because this method is still running on the component; the
  // erase then removes just the emptied pointer.
  Scheduler::Get().Bury(std::move(*self));
  siblings.erase(self);
}

RoutineId Component::Start(Routine routine) {
  if (dying_ || !owner_->IsActiveInHierarchy()) return 0;
  return Scheduler::Get().Start(*this, std::move(routine));
}

void Component::Stop(RoutineId routine) { Scheduler::Get().Stop(routine); }

void Component::After(float seconds, std::function<void()> call) {
  Scheduler::Get().Delay(*this, seconds, std::move(call));
}

}  // namespace Engine

/*
 * Keeps the game clock and runs component steps, routines and delayed calls by it. BeginFrame()
 * moves the clock that due times are measured against, so it has to come before the other phases.
 * Components join the step lists through Enlist() and leave them in Prune(), while routines and
 * delayed calls share one queue that RunTasks() filters by phase and due time. Ended tasks are
 * only marked, and FreeDestroyed() later drops them together with the destroyed objects.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/object.h"

namespace Engine {
namespace {

// Thirty sixtieths of a second must count as half a second, whichever way they were rounded.
constexpr double kRoundingSlack = 1e-5;

}  // namespace

void Scheduler::BeginFrame(float seconds) {
  delta_ = std::clamp(seconds, 0.f, kLongestFrame);
  now_ += delta_;
  ++frame_;
  stirred_ = false;
}

void Scheduler::RunPhysicsSteps() {
  inPhysicsStep_ = true;
  // Physics catches up in fixed steps: a frame of two and a half steps runs two, and the half
  // stays as the gap between the two clocks.
  while (physicsTime_ + Time::kPhysicsStep <= now_ + kRoundingSlack) {
    physicsTime_ += Time::kPhysicsStep;
    Run(physicsSteps_);
    RunTasks(Routine::Phase::Physics);
  }
  inPhysicsStep_ = false;
}

void Scheduler::RunFrameSteps() {
  // By index, because a first-frame step may start further components.
  for (std::size_t i = 0; i < awaitingFirstFrame_.size(); ++i) {
    Component* component = awaitingFirstFrame_[i];
    // The flag is set only for a component that really starts; one that is not running keeps it
    // clear, and a duplicate entry finds it set and is skipped.
    if (!component || !component->running_ || std::exchange(component->hadFirstFrame_, true)) continue;
    // With the flag set, Enlist() now fills the step lists, so a first OnFrame() can follow in
    // this same frame.
    Enlist(*component);
    component->OnFirstFrame();
  }
  awaitingFirstFrame_.clear();
  Run(frameSteps_);
}

void Scheduler::RunDueWaits() { RunTasks(Routine::Phase::Frame); }
void Scheduler::RunAfterFrameSteps() { Run(afterFrameSteps_); }
void Scheduler::RunEndOfFrameWaits() { RunTasks(Routine::Phase::FrameEnd); }

void Scheduler::FreeDestroyed() {
  std::erase_if(tasks_, IsOver);
  if (graveyard_.empty()) return;
  // The lists hold raw pointers that Prune() reads through, so this has to happen before the
  // graveyard is emptied.
  for (StepList* list : {&physicsSteps_, &frameSteps_, &afterFrameSteps_}) Prune(*list);
  graveyard_.clear();
}

float Scheduler::SecondsUntilDue(float limit) const {
  double seconds = limit;
  for (const Task& task : tasks_) {
    if (!IsOver(task)) seconds = std::min(seconds, task.due - now_);
  }
  return float(std::max(seconds, 0.0));
}

void Scheduler::TellFocus(Object& root, bool focused) {
  for (Component* component : root.GetAllInChildren<Component>()) {
    if (component->running_) component->OnFocus(focused);
  }
}

void Scheduler::Enlist(Component& component) {
  if (!component.hadFirstFrame_) {
    awaitingFirstFrame_.emplace_back(component);
    return;
  }
  for (StepList* list : {&physicsSteps_, &frameSteps_, &afterFrameSteps_}) {
    // The listed bits keep a component from entering the same list twice.
    if (!(component.wantedSteps_ & list->step) || (component.listedSteps_ & list->step)) continue;
    component.listedSteps_ |= list->step;
    list->components.push_back(&component);
  }
}

// A component that joins during the pass has its first step in the next.
void Scheduler::Run(StepList& list) {
  for (std::size_t i = 0, count = list.components.size(); i < count; ++i) {
    Component* component = list.components[i];
    if (component->running_) (component->*list.call)();
  }
  Prune(list);
}

void Scheduler::Prune(StepList& list) {
  std::erase_if(list.components, [&list](Component* component) {
    if (component->running_ && (component->wantedSteps_ & list.step)) return false;
    component->listedSteps_ &= ~list.step;
    return true;
  });
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
  Task& task = tasks_.emplace_back(
      Task{.owner = owner, .routine = std::move(routine), .id = ++lastId_, .epoch = owner.routineEpoch_});
  // The routine runs at once, up to its first wait. The reference stays valid if it starts others,
  // since appending to a deque moves no element.
  Resume(task);
  return task.id;
}

void Scheduler::Stop(RoutineId id) {
  const auto task = std::ranges::find(tasks_, id, &Task::id);
  if (task != tasks_.end()) task->over = true;
}

void Scheduler::Delay(Component& owner, float seconds, std::function<void()> call) {
  tasks_.push_back(
      {.owner = owner, .call = std::move(call), .id = ++lastId_, .due = now_ + seconds, .frame = frame_});
}

// A routine is only ever marked as over, and freed later, because it may be the one that is running.
bool Scheduler::IsOver(const Task& task) {
  // A changed epoch ends the owner's earlier routines but leaves its delayed calls standing.
  return task.over || !task.owner || (!task.call && task.epoch != task.owner->routineEpoch_);
}

void Scheduler::Resume(Task& task) {
  stirred_ = true;
  if (task.call) {
    task.over = true;
    task.call();
    return;
  }
  const Routine::Coroutine coroutine = task.routine.coroutine_;
  coroutine.resume();
  // Or-ed in, so that a routine that stopped itself while running stays over.
  task.over |= coroutine.done();
  task.phase = coroutine.promise().phase;
  task.due = now_ + coroutine.promise().seconds;
  task.frame = frame_;
}

void Scheduler::RunTasks(Routine::Phase phase) {
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = tasks_[i];
    if (task.phase != phase || task.due > now_ + kRoundingSlack || IsOver(task)) continue;
    // A frame wait never ends in the frame in which it began, so a delay of 0 runs in the next
    // one.
    if (phase != Routine::Phase::Frame || task.frame != frame_) Resume(task);
  }
}

}  // namespace Engine

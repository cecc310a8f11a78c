#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/service.h"

namespace Engine {

// Decides when components, routines and delayed calls run. The game meets it only through Component.
class Scheduler : public Service<Scheduler> {
 public:
  static constexpr float kLongestFrame = 0.25f;  // Seconds; a stall must not be played as game time.

  // The phases of a frame, in their order.
  void BeginFrame(float seconds);
  void RunPhysicsSteps();
  void RunFrameSteps();
  void RunDueWaits();
  void RunAfterFrameSteps();
  void FreeDestroyed();
  void RunEndOfFrameWaits();

  float Delta() const { return inPhysicsStep_ ? Time::kPhysicsStep : delta_; }
  double Now() const { return now_; }
  // How long nothing is due, at most `limit`.
  float SecondsUntilDue(float limit) const;
  // Whether a routine or a delayed call ran in this frame.
  bool WasStirred() const { return stirred_; }
  std::size_t WaitingCount() const { return tasks_.size(); }

  static void TellFocus(Object& root, bool focused);

 private:
  friend class Component;
  friend class Object;

  // A routine or a delayed call.
  struct Task {
    Ref<Component> owner;
    Routine routine;
    std::function<void()> call;
    RoutineId id = 0;
    std::uint32_t epoch = 0;
    Routine::Phase phase = Routine::Phase::Frame;
    double due = 0;
    std::uint64_t frame = 0;  // The frame in which the wait began.
    bool over = false;
  };
  struct StepList {
    Component::Step step;
    void (Component::*call)();
    std::vector<Component*> components{};
  };

  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void Delay(Component& owner, float seconds, std::function<void()> call);
  void Enlist(Component& component);
  void Bury(std::unique_ptr<Referable> destroyed) { graveyard_.push_back(std::move(destroyed)); }

  static bool IsOver(const Task& task);
  void Resume(Task& task);
  void RunTasks(Routine::Phase phase);
  static void Run(StepList& list);
  static void Prune(StepList& list);

  std::deque<Task> tasks_;  // A deque, because a running task may add others.
  std::vector<Ref<Component>> awaitingFirstFrame_;
  StepList physicsSteps_{Component::kPhysics, &Component::OnPhysicsStep};
  StepList frameSteps_{Component::kFrame, &Component::OnFrame};
  StepList afterFrameSteps_{Component::kAfterFrame, &Component::OnAfterFrame};
  std::vector<std::unique_ptr<Referable>> graveyard_;
  RoutineId lastId_ = 0;
  std::uint64_t frame_ = 0;
  double now_ = 0;
  double physicsTime_ = 0;
  float delta_ = 0;
  bool inPhysicsStep_ = false;
  bool stirred_ = false;
};

}  // namespace Engine

/*
 * Builds the services, drives one frame at a time through them and works out how long the loop may
 * sleep. RunFrame() moves the clock, takes in network results and input, runs the steps and waits,
 * frees what was destroyed, presents the picture and then saves. It also counts the quiet frames
 * in a row, which IdleSeconds() reads.
 */
#include "engine/runtime.h"

#include "engine/core/global.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/services/audio.h"
#include "engine/services/game_service.h"
#include "engine/services/http.h"
#include "engine/services/localization.h"
#include "engine/services/remote_config.h"
#include "engine/services/scenes.h"
#include "engine/services/screen.h"
#include "engine/services/storage.h"
#include "engine/services/system.h"
#include "engine/services/typesetter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/game_events.h"
#include "engine/ui/orientation_detector.h"
#include "engine/ui/popup.h"
#include "engine/ui/theme.h"

namespace Engine {
namespace {

// Components count time in their frame steps without asking to be woken, so even an idle loop comes
// round this often: well within the longest frame, and no time is lost.
constexpr float kLongestSleep = 0.125f;

// An animation looks like nothing in the frame that starts it.
constexpr int kFramesBeforeSleep = 3;

bool HasWork() { return Input::Get().HasPendingEvents() || Scenes::Get().IsBusy() || Http::Get().IsBusy(); }

// A service and the binding that makes it the current one.
template <class T>
struct Running : T {
  using T::T;
  // As a member of the derived type, the binding is made once the service is complete and undone
  // before the service is destroyed.
  typename T::Binding binding{*this};
};

}  // namespace

// A service may use those above it while it is made.
struct Runtime::Services {
  Services(const Host& host, std::uint64_t seed)
      : system(host.TheSystem),
        typesetter(host.TheTypesetter),
        http(host.TheHttp),
        deployment(host.Settings),
        random(seed),
        storage(host.TheStore),
        screen(host.TheDisplay),
        audio(host.TheMixer) {}

  // The first three belong to the host and are only bound here. Members are made in the order of
  // declaration and destroyed in reverse, so moving one changes which services its constructor and
  // destructor can reach.
  System::Binding system;
  Typesetter::Binding typesetter;
  Http::Binding http;
  Running<Deployment> deployment;
  Running<Random> random;
  Running<Storage> storage;
  Running<Screen> screen;
  Running<Audio> audio;
  Running<GameService> gameService;
  Running<RemoteConfig> remoteConfig;
  Running<Scheduler> scheduler;
  Running<Input> input;
  Running<Localization> localization;
  Running<Theme> theme;
  Running<OrientationDetector> orientationDetector;
  Running<GameEvents> gameEvents;
  Running<EventSystem> eventSystem;
  Running<Popups> popups;
  Running<Scenes> scenes;
};

Runtime::Runtime(const Host& host, std::uint64_t seed) : services_(std::make_unique<Services>(host, seed)) {}

Runtime::~Runtime() {
  // The services stay bound throughout this body, because services_ is released after it. Storage
  // is committed after the scenes are gone, so that what they write while being destroyed is kept.
  Http::Get().CancelAll();
  services_->scenes.DestroyAll();
  services_->scheduler.FreeDestroyed();
  services_->audio.StopAllPlaylists();
  services_->storage.Commit();
  GlobalBase::ResetAll();
}

bool Runtime::RunFrame(float seconds, Drawing drawing) {
  Services& s = *services_;
  // Asked before the frame, which may use up the input or finish the request that made it busy.
  const bool hadWork = HasWork();
  s.scheduler.BeginFrame(seconds);
  s.screen.Update();
  Http::Get().Poll();
  s.scenes.Update();
  s.audio.Update();

  s.input.BeginFrame([&s](const InputEvent& event) {
    if (event.Type == InputEvent::Kind::Focus)
      Scheduler::TellFocus(s.scenes.Persistent().Root(), event.Focused);
    return s.eventSystem.Handle(event);
  });
  s.scheduler.RunPhysicsSteps();
  s.scheduler.RunFrameSteps();
  s.scheduler.RunDueWaits();
  s.scheduler.RunAfterFrameSteps();
  s.eventSystem.Update(drawing != Drawing::Off);
  s.scheduler.FreeDestroyed();
  const bool drew = drawing != Drawing::Off && s.screen.Present();
  // These waits resume after the picture is presented; what they destroy stays in the graveyard
  // until the next frame, but what they store can still go into this frame's commit.
  s.scheduler.RunEndOfFrameWaits();
  s.storage.CommitFrame(s.scheduler.Now());
  quietFrames_ =
      drew || hadWork || s.scheduler.WasStirred() ? 0 : std::min(quietFrames_ + 1, kFramesBeforeSleep);
  return drew;
}

float Runtime::IdleSeconds() const {
  // With enough quiet frames and a wait due in 0.04 seconds, the answer is 0.04; with nothing due
  // it is kLongestSleep.
  return quietFrames_ < kFramesBeforeSleep || HasWork() ? 0
                                                        : services_->scheduler.SecondsUntilDue(kLongestSleep);
}

}  // namespace Engine

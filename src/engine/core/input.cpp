/*
 * Queues the platform's events as they come and plays them back a frame at a time into state that
 * the game polls. Push puts pointer events in order before they join the queue; BeginFrame clears
 * the marks of the last frame, then takes events from the front until one does not fit. The
 * interceptor sees each event taken, and Apply changes the mouse, touches or keys unless the event
 * was claimed. Pointer records span both sides: their queued fields run ahead with the queue, the
 * others follow the playback.
 */
#include "engine/core/input.h"

#include <algorithm>

#include "engine/core/component.h"

namespace Engine {
namespace {

using Kind = InputEvent::Kind;

constexpr double kDoubleTapSeconds = 0.25;
constexpr float kDoubleTapPixels = 16;
constexpr float kAxisFramesPerSecond = 60;

bool IsPointerEvent(const InputEvent& event) { return event.Type <= Kind::PointerCancel; }

}  // namespace

Input::Pointer& Input::PointerOf(int id) {
  // The reference holds only until another pointer is added, since the vector may move its
  // elements.
  const auto found = std::ranges::find(pointers_, id, &Pointer::id);
  return found != pointers_.end() ? *found : pointers_.emplace_back(Pointer{.id = id});
}

void Input::Push(InputEvent event) {
  if (IsPointerEvent(event)) return PushPointer(std::move(event));
  // Read before the event is moved away. The focus event is queued first, then the releases that
  // follow from it.
  const bool focusLost = event.Type == Kind::Focus && !event.Focused;
  queue_.push_back(std::move(event));
  if (focusLost) ReleaseEverything();
}

// Repairs the stream, so that each pointer goes down and up in turn, and only moves by move events.
void Input::PushPointer(InputEvent event) {
  Pointer& pointer = PointerOf(event.Pointer);
  // A finger that is not down has no earlier position, so its press must not produce a move from
  // wherever it last lifted. The mouse has a position even with its button up.
  const bool hasPosition = pointer.id == kMouse || pointer.queuedDown;
  // A cancel ends the pointer where the queue last left it, so it adds no move.
  if (event.Type == Kind::PointerCancel) event.Position = pointer.queuedPosition;
  if (hasPosition && event.Position != pointer.queuedPosition) {
    queue_.push_back({.Type = Kind::PointerMove, .Pointer = pointer.id, .Position = event.Position});
  }
  pointer.queuedPosition = event.Position;

  const bool down = event.Type == Kind::PointerDown;
  // The move, if any, is already queued above. A second press, or a release without a press,
  // changes nothing and is dropped.
  if (event.Type == Kind::PointerMove || down == pointer.queuedDown) return;
  pointer.queuedDown = down;
  queue_.push_back(std::move(event));
}

// The releases will be reported to another window.
void Input::ReleaseEverything() {
  for (std::size_t i = 0; i < pointers_.size(); ++i) {
    PushPointer({.Type = Kind::PointerCancel, .Pointer = pointers_[i].id});
  }
  // Every key is released, not just those in keysHeld_, because a press may still wait in the
  // queue. Apply ignores the release of a key that is not held.
  for (int key = 0; key < int(Key::Count); ++key) queue_.push_back({.Type = Kind::KeyUp, .Code = Key(key)});
}

void Input::BeginFrame(const Interceptor& intercept) {
  keysPressed_ = keysReleased_ = {};
  mouse_.pressed = mouse_.released = false;
  // A touch that ended in the last frame has had its one frame of being seen.
  std::erase_if(touches_, [](const Touch& touch) { return touch.Phase == TouchPhase::Ended; });
  for (Touch& touch : touches_) {
    touch.Phase = TouchPhase::Stationary;
    touch.Movement = {0, 0};
  }
  for (Pointer& pointer : pointers_) pointer.moved = pointer.changed = false;
  // Pointers are forgotten only when no event waits, because a queued release still needs to know
  // whether its press was claimed.
  if (queue_.empty()) {
    std::erase_if(pointers_,
                  [](const Pointer& pointer) { return pointer.id != kMouse && !pointer.queuedDown; });
  }

  while (!queue_.empty() && FitsThisFrame(queue_.front())) {
    const InputEvent event = std::move(queue_.front());
    queue_.pop_front();
    Apply(event, intercept(event));
  }
}

bool Input::FitsThisFrame(const InputEvent& event) {
  // Tab moves the keyboard on later in the frame, and what is typed after it is meant for the next field.
  if (keysPressed_[std::size_t(Key::Tab)]) return false;
  // A second press of a key waits for the next frame, or two quick presses would look like one. A
  // release fits beside its press, so a key can be pressed and released in one frame without being
  // held at its end.
  if (event.Type == Kind::KeyDown) return !keysPressed_[std::size_t(event.Code)];
  if (!IsPointerEvent(event)) return true;
  const Pointer& pointer = PointerOf(event.Pointer);
  // Several moves may share a frame, but a press or release after a move waits, and so does
  // anything after a press or release. Move, move, down, up thus takes three frames: both moves,
  // then the press, then the release.
  return !pointer.changed && (event.Type == Kind::PointerMove || !pointer.moved);
}

void Input::Apply(const InputEvent& event, bool claimed) {
  const auto key = std::size_t(event.Code);
  // Repeated presses of a held key are ignored. A claimed press never sets keysHeld_, so its
  // release is ignored as well.
  if (event.Type == Kind::KeyDown && !claimed && !keysHeld_[key]) {
    keysHeld_[key] = keysPressed_[key] = true;
  } else if (event.Type == Kind::KeyUp && keysHeld_[key]) {
    keysHeld_[key] = false;
    keysReleased_[key] = true;
  } else if (IsPointerEvent(event)) {
    Pointer& pointer = PointerOf(event.Pointer);
    (event.Type == Kind::PointerMove ? pointer.moved : pointer.changed) = true;
    // The answer to the press decides for the whole gesture; what the interceptor returns for
    // later moves and the release is not used.
    if (event.Type == Kind::PointerDown) pointer.claimed = claimed;
    // Set before the check for a claim, so the mouse position stays current even while the game is
    // not given its button.
    if (pointer.id == kMouse) mouse_.position = event.Position;
    if (pointer.claimed) return;
    pointer.id == kMouse ? ApplyMouse(event) : ApplyTouch(event);
  }
}

void Input::ApplyMouse(const InputEvent& event) {
  if (event.Type == Kind::PointerMove) return;
  // A cancel clears held without setting released, so the game does not take it for a finished
  // click.
  mouse_.held = mouse_.pressed = event.Type == Kind::PointerDown;
  mouse_.released = event.Type == Kind::PointerUp;
}

void Input::ApplyTouch(const InputEvent& event) {
  if (event.Type == Kind::PointerDown) {
    // Each tap is measured against the one before it, not the first: taps at 1.0, 1.2 and 1.4
    // seconds in one place count 1, 2 and 3, though the last comes 0.4 seconds after the first.
    const bool repeats = Time::Now() - lastTap_.time < kDoubleTapSeconds &&
                         glm::distance(event.Position, lastTap_.position) < kDoubleTapPixels;
    lastTap_ = {event.Position, Time::Now(), repeats ? lastTap_.count + 1 : 1};
    touches_.push_back({.Id = event.Pointer, .Position = event.Position, .TapCount = lastTap_.count});
    return;
  }
  // The touch is present: PushPointer queues a finger's moves and release only after its press,
  // and Apply stops those of a claimed press.
  Touch& touch = *std::ranges::find(touches_, event.Pointer, &Touch::Id);
  touch.Phase = event.Type == Kind::PointerMove ? TouchPhase::Moved : TouchPhase::Ended;
  // Adds up, because one frame may hold several moves.
  touch.Movement += event.Position - touch.Position;
  touch.Position = event.Position;
  if (event.Type == Kind::PointerCancel) touch.TapCount = 0;
}

float Input::KeyWeight(Key key, Key twin) const {
  // Worth 1 at 60 frames a second and 2 at 30.
  const float frames = Time::Delta() * kAxisFramesPerSecond;
  // A frame may be long because the loop slept until this very press; the key was not held that long.
  const auto weight = [&](Key k) { return KeyPressed(k) ? std::min(frames, 1.f) : KeyHeld(k) ? frames : 0; };
  // The larger of the two, so holding both keys of a pair turns no faster than holding one.
  return std::max(weight(key), weight(twin));
}

float Input::Axis(std::string_view name) {
  const Input& input = Get();
  if (name == "P1CamHoriz") return input.KeyWeight(Key::Right, Key::D) - input.KeyWeight(Key::Left, Key::A);
  if (name == "P1CamVert") return input.KeyWeight(Key::Up, Key::W) - input.KeyWeight(Key::Down, Key::S);
  return 0;
}

}  // namespace Engine

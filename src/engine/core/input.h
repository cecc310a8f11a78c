#pragma once

#include <bitset>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace Engine {

enum class Key {
  Escape,
  Return,
  Tab,
  Space,
  Backspace,
  Delete,
  Home,
  End,
  Left,
  Right,
  Up,
  Down,
  W,
  A,
  S,
  D,
  LeftShift,
  RightShift,
  BackQuote,
  F1,
  Count
};

inline constexpr int kMouse = -1;  // The pointer number of the mouse; touches count from 0.

// What the platform reports. Positions are pixels from the screen's lower left.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, KeyDown, KeyUp, Text, Focus };

  Kind Type;
  int Pointer = kMouse;
  Vec2 Position{0};
  float WheelSteps = 0;  // Positive away from the player.
  Key Code = Key::Count;
  std::string Text{};
  bool Focused = false;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int Id = 0;
  TouchPhase Phase = TouchPhase::Began;
  Vec2 Position{0};
  Vec2 Movement{0};  // In this frame.
  int TapCount = 1;
};

// Turns the platform's events into the state of one frame.
//
// The game polls, so it would miss a click that fits inside a frame and take the movement before a
// press for a drag. Hence in one frame a pointer either moves or changes its button, once; whatever
// does not fit waits, in order, for the next frame.
class Input : public Service<Input> {
 public:
  // Sees each event first. Claiming a press hides it from the game up to and including its release.
  using Interceptor = std::function<bool(const InputEvent&)>;

  void Push(InputEvent event);
  void BeginFrame(const Interceptor& intercept);
  bool HasPendingEvents() const { return !queue_.empty(); }

  static Vec2 MousePosition() { return Get().mouse_.position; }
  static bool MouseHeld() { return Get().mouse_.held; }
  static bool MousePressed() { return Get().mouse_.pressed; }
  static bool MouseReleased() { return Get().mouse_.released; }
  // The fingers that the game may use, oldest first; one that lifted is there for one more frame.
  static std::span<const Touch> Touches() { return Get().touches_; }

  static bool KeyHeld(Key key) { return Get().keysHeld_[std::size_t(key)]; }
  static bool KeyPressed(Key key) { return Get().keysPressed_[std::size_t(key)]; }
  static bool KeyReleased(Key key) { return Get().keysReleased_[std::size_t(key)]; }
  // "P1CamHoriz" or "P1CamVert". The game turns by an axis once a frame, so a held key is worth 1 in a
  // sixtieth of a second and proportionally more or less in a frame of another length.
  static float Axis(std::string_view name);

 private:
  using Keys = std::bitset<std::size_t(Key::Count)>;
  struct Mouse {
    Vec2 position{0};
    bool held = false, pressed = false, released = false;
  };
  struct Pointer {
    int id = kMouse;
    Vec2 queuedPosition{0};  // Where the last queued event leaves it.
    bool queuedDown = false;
    bool claimed = false;
    bool moved = false, changed = false;  // In this frame.
  };
  struct Tap {
    Vec2 position{0};
    double time = 0;
    int count = 0;
  };

  Pointer& PointerOf(int id);
  void PushPointer(InputEvent event);
  void ReleaseEverything();
  bool FitsThisFrame(const InputEvent& event);
  void Apply(const InputEvent& event, bool claimed);
  void ApplyMouse(const InputEvent& event);
  void ApplyTouch(const InputEvent& event);
  float KeyWeight(Key key, Key twin) const;

  std::deque<InputEvent> queue_;
  std::vector<Pointer> pointers_;
  Mouse mouse_;
  std::vector<Touch> touches_;
  Tap lastTap_;
  Keys keysHeld_, keysPressed_, keysReleased_;
};

}  // namespace Engine

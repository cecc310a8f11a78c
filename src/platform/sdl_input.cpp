/*
 * Turns SDL's events into the engine's, keeping no state between calls. `Translate` picks a helper
 * by event type: keys are looked up by scancode in one table, while mouse and touch positions
 * become pixels of the drawable, measured from its bottom left. An event without a use gives an
 * empty result. `FindKey` searches the same table, starting from a key's name.
 */
#include "platform/sdl_input.h"

#include <SDL.h>

namespace Platform {

using namespace Engine;
using Kind = InputEvent::Kind;

namespace {

// By place on the keyboard, so that WASD is a cross in every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_GRAVE, Key::BackQuote},
    {SDL_SCANCODE_F1, Key::F1},
};

// Two places may share a key, as Return and the keypad's Enter do, so the caller can't tell them
// apart.
std::optional<Key> KeyAt(SDL_Scancode place) {
  for (const auto& [scancode, key] : kKeys) {
    if (scancode == place) return key;
  }
  return {};
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyAt(event.keysym.scancode);
  // Only editing repeats: a held Escape must not back out of every screen.
  const bool edits = key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right;
  // A held Left gives one KeyDown after another, a held W only the first.
  if (!key || (event.repeat && !edits)) return {};
  return InputEvent{.Type = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, .Code = *key};
}

// From fractions of the window, measured from its top left.
Vec2 ToPixels(SDL_Window& window, Vec2 fraction) {
  // The drawable can have more pixels than the window has units, hence fractions. In a drawable of
  // 1600 by 1200, (0.25, 0.25) becomes (400, 900), as y is turned to grow upwards.
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(&window, &width, &height);
  return {fraction.x * float(width), (1 - fraction.y) * float(height)};
}

// Mouse positions are whole window units, and the added half aims at the middle of one. In a
// window 100 high with a drawable of 200, y = 0 gives 199.
InputEvent MouseEvent(Kind kind, SDL_Window& window, int x, int y) {
  int width = 0, height = 0;
  SDL_GetWindowSize(&window, &width, &height);
  return {kind, kMouse, ToPixels(window, (Vec2(x, y) + 0.5f) / Vec2(width, height))};
}

std::optional<InputEvent> TouchEvent(Kind kind, SDL_Window& window, const SDL_TouchFingerEvent& finger) {
  // A touch pad's fingers move the mouse; they are not on the picture.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return {};
  // SDL already gives a finger's position as fractions. Its id has 64 bits; keeping the low 31
  // makes it fit an int and never negative, and the same finger keeps the same number from down to
  // up.
  return InputEvent{kind, int(finger.fingerId & 0x7fffffff), ToPixels(window, {finger.x, finger.y})};
}

}  // namespace

std::optional<InputEvent> Translate(const SDL_Event& event, SDL_Window& window) {
  switch (event.type) {
    case SDL_MOUSEMOTION: return MouseEvent(Kind::PointerMove, window, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return {};
      return MouseEvent(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp, window,
                        event.button.x, event.button.y);
    case SDL_MOUSEWHEEL: {
      InputEvent wheel = MouseEvent(Kind::Wheel, window, event.wheel.mouseX, event.wheel.mouseY);
      // Both axes fold into one number: a step to the right counts as -1, like a step towards the
      // user.
      wheel.WheelSteps = event.wheel.preciseY - event.wheel.preciseX;
      return wheel;
    }
    case SDL_FINGERDOWN: return TouchEvent(Kind::PointerDown, window, event.tfinger);
    case SDL_FINGERMOTION: return TouchEvent(Kind::PointerMove, window, event.tfinger);
    case SDL_FINGERUP: return TouchEvent(Kind::PointerUp, window, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return TranslateKey(event.key);
    // One keystroke can give both a KeyDown, by place, and this text, which follows the keyboard
    // layout.
    case SDL_TEXTINPUT: return InputEvent{.Type = Kind::Text, .Text = event.text.text};
    case SDL_WINDOWEVENT: {
      const bool gained = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
      if (!gained && event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return {};
      return InputEvent{.Type = Kind::Focus, .Focused = gained};
    }
    default: return {};
  }
}

bool FindKey(const std::string& sdlName, std::optional<Key>& key) {
  const SDL_Scancode place = SDL_GetScancodeFromName(sdlName.c_str());
  // Written even when the name is unknown: that scancode has no row in the table, so any earlier
  // value is cleared.
  key = KeyAt(place);
  return place != SDL_SCANCODE_UNKNOWN;
}

}  // namespace Platform

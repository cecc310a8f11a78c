/*
 * Runs the engine on fake devices and feeds it a player's input as queued events. The pointer
 * functions only queue, while Drag, PressKey and Type also call Settle, which runs frames until
 * the queue is empty. Press finds a control by its English name and clicks it through the same
 * path.
 */
#include "support/stage.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/services/scenes.h"
#include "engine/ui/event_system.h"

namespace Testing {

using namespace Engine;
using Kind = InputEvent::Kind;

namespace {

Selectable* FindControl(std::string_view name) {
  Selectable* frontmost = nullptr;
  for (Selectable* control : EventSystem::PressableControls()) {
    // Keeps the last match, which relies on the list running from back to front.
    if (control->EnglishName() == name) frontmost = control;
  }
  return frontmost;
}

}  // namespace

void Stage::Restart() {
  // The old engine must end before the next starts on the same devices. Its listeners are added
  // anew below, while logged and sounds keep their earlier entries.
  runtime_.reset();
  runtime_ = std::make_unique<Runtime>(Host{display, typesetter, store, mixer, http, system, deployment}, 1);
  Log::Written().Add([this](const Log::Line& line) { logged.push_back(line.Message); });
  Audio::Get().Played.Add([this](const std::string& group) { sounds.push_back(group); });
}

Object& Stage::Load(const Template& recipe) { return Scenes::Get().LoadNow("Test", recipe); }

bool Stage::Frame(float seconds, Runtime::Drawing drawing) { return runtime_->RunFrame(seconds, drawing); }

void Stage::Wait(float seconds) {
  // Rounds to whole frames but runs at least one: 0.5 seconds make 30 frames, and 0 makes 1.
  for (long frames = std::max(std::lround(seconds / kFrame), 1L); frames > 0; --frames) Frame();
}

void Stage::PointerDown(Vec2 at, int pointer) { Input::Get().Push({Kind::PointerDown, pointer, at}); }
void Stage::PointerMove(Vec2 at, int pointer) { Input::Get().Push({Kind::PointerMove, pointer, at}); }
void Stage::PointerUp(Vec2 at, int pointer) { Input::Get().Push({Kind::PointerUp, pointer, at}); }

void Stage::Settle() {
  while (Input::Get().HasPendingEvents()) Frame();
}

void Stage::Click(Vec2 at) { Drag(at, at); }

void Stage::Drag(Vec2 from, Vec2 to) {
  PointerDown(from);
  PointerUp(to);
  Settle();
}

void Stage::PressKey(Key key) {
  Input::Get().Push({.Type = Kind::KeyDown, .Code = key});
  Input::Get().Push({.Type = Kind::KeyUp, .Code = key});
  Settle();
}

void Stage::Type(std::string text) {
  Input::Get().Push({.Type = Kind::Text, .Text = std::move(text)});
  Settle();
}

void Stage::Press(std::string_view name) {
  const Selectable* control = FindControl(name);
  ASSERT_TRUE(control) << "No control can be pressed that is named " << name;
  // Aims at the middle of the visible part: a control from 0 to 100 that is clipped to 60 and
  // beyond is clicked at 80, where its own centre would miss.
  Click(control->Area().ScreenRect().Intersection(control->Area().ScreenClip()).Center());
}

bool Stage::CanPress(std::string_view name) { return FindControl(name) != nullptr; }

}  // namespace Testing

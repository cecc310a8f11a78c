/*
 * Runs the app offscreen on a clock that moves a fixed step a frame, and turns commands into the
 * input events that a player would cause. Mouse, Key and the like put events into the engine's
 * shared queue, where they wait until Frame() runs the engine; Press and Click also run frames
 * until that queue is empty. Controls are looked up by name among those seen at that moment and
 * clicked at their centre. Frame() draws only while a bench records, which is when frameTimes
 * holds a value.
 */
#include "drive/driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "drive/sight.h"
#include "engine/core/input.h"
#include "engine/services/audio.h"
#include "engine/services/http.h"
#include "engine/services/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/view.h"
#include "platform/desktop.h"
#include "platform/desktop_display.h"
#include "platform/desktop_system.h"
#include "platform/sdl_input.h"
#include "scenes/app.h"

namespace Drive {

using namespace Engine;
using Kind = InputEvent::Kind;

namespace {

constexpr int kLargestSide = 8192;
constexpr int kMostScrolls = 60;  // Each way; a looping list has no end to stop at.
constexpr float kStepsPerScroll = 2;

void PushPointer(int pointer, Motion motion, Point at) {
  const Kind kind = motion == Motion::Down ? Kind::PointerDown
                    : motion == Motion::Up ? Kind::PointerUp
                                           : Kind::PointerMove;
  Input::Get().Push({kind, pointer, ToScreenPoint(at)});
}

// The frontmost, where two share a name.
std::optional<Point> FindControl(std::string_view name) {
  std::optional<Point> at;
  // The loop runs on after a match, so the last one wins. This relies on SeeControls() listing
  // from back to front.
  for (const SeenControl& control : SeeControls()) {
    if (control.Name == name) at = control.Area.Center();
  }
  return at;
}

// Those that a wheel over their middle would turn.
std::vector<Ref<ScrollView>> ReachableScrollViews() {
  const auto layout = Canvas::LayOut();
  std::vector<Ref<ScrollView>> views;
  for (const RectTransform* rect : layout) {
    auto* view = rect->Owner().Get<ScrollView>();
    // A view counts when whatever lies topmost at its centre belongs to it. One that is covered
    // there, or has another scroll view over its middle, is left out, as the wheel would not reach
    // it.
    const RectTransform* hit = view ? EventSystem::HitTest(rect->ScreenRect().Center(), layout) : nullptr;
    if (hit && hit->Owner().GetInParents<ScrollView>() == view) views.emplace_back(view);
  }
  return views;
}

}  // namespace

// The order of the members matters. The runtime is built from the desktop and so follows it, and
// the lists come first so that they outlive both, whose callbacks append to them.
struct Driver::State {
  explicit State(const Options& options)
      : desktop(
            {.Offscreen = true, .DataFolder = options.DataFolder, .DeploymentFile = options.DeploymentFile}),
        runtime(desktop.Host(), options.Seed) {}

  Platform::OffscreenDisplay& Display() const {
    return dynamic_cast<Platform::OffscreenDisplay&>(desktop.Display());
  }

  std::vector<std::string> sounds, opened;
  std::optional<std::vector<double>> frameTimes;  // Milliseconds, while a bench runs.
  Platform::Desktop desktop;
  Runtime runtime;
};

Driver::Driver(const Options& options) : state_(std::make_unique<State>(options)) {
  // Both listeners are attached before the app starts, so that what it plays or opens while
  // starting is recorded too.
  state_->desktop.System().OpenInstead = [this](const std::string& url) { state_->opened.push_back(url); };
  Audio::Get().Played.Add([&sounds = state_->sounds](const std::string& group) { sounds.push_back(group); });
  options.Start ? options.Start() : Brevmoor::Velkos::StartApp();
}

Driver::~Driver() = default;

void Driver::Frame() {
  // A web request takes real time, while this clock can run through seconds in an instant.
  // Sleeping a frame's length keeps the two in step, so that a wait does not run out before the
  // answer can come.
  if (Http::Get().IsBusy()) std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
  if (!state_->frameTimes) {
    state_->runtime.RunFrame(kFrameSeconds, Runtime::Drawing::Off);
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  // Without this, a frame in which nothing changed would not be drawn, and its time would pull the
  // results down.
  Screen::Get().Invalidate();
  state_->runtime.RunFrame(kFrameSeconds, Runtime::Drawing::WhenChanged);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  state_->frameTimes->push_back(took.count());
}

void Driver::Wait(float seconds) {
  // Half a second is 30 frames. Zero or less still runs one, so queued input gets a frame.
  for (long frames = std::max(std::lround(seconds / kFrameSeconds), 1L); frames > 0; --frames) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame, so one that already holds costs no time, and
  // once more after the last frame, before giving up.
  for (const double end = Time() + seconds; !condition(); Frame()) {
    if (Time() >= end) return false;
  }
  return true;
}

void Driver::Settle() {
  while (Input::Get().HasPendingEvents()) Frame();
}

// Earlier input is worked off first, since it may change what can be pressed. The control is
// looked up again after scrolling, because its place has moved.
void Driver::Press(std::string_view name) {
  Settle();
  if (!CanPress(name)) ScrollTo(name);
  const std::optional<Point> at = FindControl(name);
  if (!at) throw Failure("no control named \"" + std::string(name) + "\" can be pressed now");
  Click(*at);
}

// Turns the wheel, as a player would who looks for the control.
void Driver::ScrollTo(std::string_view name) {
  for (const Ref<ScrollView>& view : ReachableScrollViews()) {
    // Goes to one end first and then back the other way, so that the second pass covers the
    // stretch on both sides of the start.
    for (const float steps : {-kStepsPerScroll, kStepsPerScroll}) {
      // The view is tested again each time, as the frames run in between may destroy it.
      for (int scroll = 0; view && scroll < kMostScrolls; ++scroll) {
        const float before = view->Offset();
        Wheel(ToWindowRect(view->Area().ScreenRect()).Center(), steps);
        Settle();
        WaitUntil([&view] { return !view || !view->IsMoving(); }, 1);
        if (CanPress(name)) return;
        // An offset that the wheel did not change means that this end is reached.
        if (view && view->Offset() == before) break;
      }
    }
  }
}

void Driver::Click(Point at) {
  Mouse(Motion::Down, at);
  Mouse(Motion::Up, at);
  Settle();
}

BenchResult Driver::Bench(int frames) {
  return Bench([&] {
    for (int i = 0; i < frames; ++i) Frame();
  });
}

BenchResult Driver::Bench(const std::function<void()>& steps) {
  const int samples = state_->Display().Window().Samples();
  // From here on Frame() draws and records; the exchange below takes the times and turns that off
  // again. The steps must not start a bench of their own, since it would end this one's recording.
  state_->frameTimes.emplace();
  steps();
  std::vector<double> times = *std::exchange(state_->frameTimes, std::nullopt);
  if (times.empty()) throw Failure("a bench needs at least one frame");
  std::ranges::sort(times);
  // The 99th percentile is the value at 99 percent of the count, rounded up: of 200 frames the
  // 198th, index 197, and of a single frame that one.
  return {times[times.size() / 2], times[(times.size() * 99 + 99) / 100 - 1], samples};
}

void Driver::Mouse(Motion motion, Point at) { PushPointer(kMouse, motion, at); }

void Driver::Wheel(Point at, float steps) {
  Input::Get().Push({.Type = Kind::Wheel, .Position = ToScreenPoint(at), .WheelSteps = steps});
}

void Driver::Touch(int id, Motion motion, Point at) {
  if (id < 0) throw Failure("a touch's number cannot be negative");
  PushPointer(id, motion, at);
}

void Driver::Key(std::string_view name, Motion motion) {
  // There are two outcomes besides a usable key: an unknown name fails, while a known one for
  // which the engine has no key leaves this empty and is passed over.
  std::optional<Engine::Key> key;
  if (!Platform::FindKey(std::string(name), key))
    throw Failure("no key is named \"" + std::string(name) + "\"");
  if (key) Input::Get().Push({.Type = motion == Motion::Down ? Kind::KeyDown : Kind::KeyUp, .Code = *key});
}

void Driver::Key(std::string_view name) {
  Key(name, Motion::Down);
  Key(name, Motion::Up);
}

void Driver::Type(std::string text) { Input::Get().Push({.Type = Kind::Text, .Text = std::move(text)}); }

void Driver::Focus(bool focused) { Input::Get().Push({.Type = Kind::Focus, .Focused = focused}); }

void Driver::Resize(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide)
    throw Failure("no window has that size");
  state_->Display().Resize(Vec2(width, height));
}

void Driver::SetSafeAreaInsets(float left, float top, float right, float bottom) {
  // The engine's y axis points up, so the lower corner takes left and bottom, and the upper one
  // right and top.
  state_->Display().InsetMin = {left, bottom};
  state_->Display().InsetMax = {right, top};
}

void Driver::Activate(std::string_view objectName) {
  Object* object = Scenes::Get().FindObject(objectName);
  if (!object) throw Failure("no object is named \"" + std::string(objectName) + "\"");
  object->SetActive(true);
}

void Driver::Shot(const std::string& path) {
  if (!Screen::SavePicture(path)) throw Failure("the picture cannot be written to " + path);
}

// The qualifier is needed, because inside the class Time means this method.
double Driver::Time() const { return Engine::Time::Now(); }
Point Driver::Size() const { return Screen::Size(); }
bool Driver::HasQuit() const { return state_->desktop.System().QuitRequested(); }

std::vector<std::string> Driver::Views() const {
  std::vector<std::string> names;
  for (const View* view : View::AllShown()) names.push_back(view->Category + "/" + view->Name);
  std::ranges::sort(names);
  // unique drops equal neighbours only, which is why the names are sorted first. A view that is
  // shown twice is listed once.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

bool Driver::Shows(std::string_view view) const { return std::ranges::count(Views(), view) > 0; }
std::vector<SeenControl> Driver::Controls() const { return SeeControls(); }
bool Driver::CanPress(std::string_view name) const { return FindControl(name).has_value(); }
std::vector<SeenLabel> Driver::Labels() const { return SeeLabels(); }
std::vector<SeenCube> Driver::Cubes() const { return SeeCubes(); }
std::vector<std::string> Driver::TakeSounds() { return std::exchange(state_->sounds, {}); }
std::vector<std::string> Driver::TakeOpened() { return std::exchange(state_->opened, {}); }

}  // namespace Drive

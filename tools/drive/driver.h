#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Drive {

// Points and rectangles here are window pixels from the top left.
using Point = Engine::Vec2;

struct SeenControl {
  std::string Kind, Name;
  Engine::Rect Area;
};
struct SeenLabel {
  std::string Text;
  Engine::Rect Area;
  bool Fits = true;
  float FontSize = 0;  // Pixels.
};
struct SeenCube {
  int Slot = 0, Type = 0, Camera = 1;
  Point At{0};
};
struct BenchResult {
  double MedianMs = 0, P99Ms = 0;
  int Samples = 0;  // Of multisampling.
};

enum class Motion { Down, Move, Up };

// What a command throws when it cannot be done.
struct Failure : std::runtime_error {
  using runtime_error::runtime_error;
};

// Runs the very app that `velkos` runs, with an offscreen picture, no sound device and a clock that
// moves a sixtieth of a second a frame, only when told. All input takes the engine's real path.
class Driver {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;

  struct Options {
    std::uint64_t Seed = 1;
    std::string DataFolder{};       // When empty, the one that the app uses.
    std::string DeploymentFile{};   // When empty, the one that the environment names, if any.
    std::function<void()> Start{};  // Loads a test's own scene in place of the app's first.
  };

  explicit Driver(const Options& options);
  ~Driver();

  // These run frames.
  void Frame();
  void Wait(float seconds);
  // Answers whether the condition came to hold within the time.
  bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);
  // Clicks the control of that English name, scrolling it into view first.
  void Press(std::string_view name);
  void Click(Point at);
  BenchResult Bench(int frames);
  // Draws and times every frame that `steps` runs.
  BenchResult Bench(const std::function<void()>& steps);

  // These queue input for the next frame.
  void Mouse(Motion motion, Point at);
  void Wheel(Point at, float steps);
  void Touch(int id, Motion motion, Point at);
  void Key(std::string_view name, Motion motion);
  void Key(std::string_view name);
  void Type(std::string text);
  void Focus(bool focused);

  void Resize(int width, int height);
  // Pixels lost to a notch or to rounded corners, along each edge.
  void SetSafeAreaInsets(float left, float top, float right, float bottom);
  void Activate(std::string_view objectName);
  void Shot(const std::string& path);

  double Time() const;
  Point Size() const;
  bool HasQuit() const;
  // As "category/name".
  std::vector<std::string> Views() const;
  bool Shows(std::string_view view) const;
  std::vector<SeenControl> Controls() const;
  bool CanPress(std::string_view name) const;
  std::vector<SeenLabel> Labels() const;
  std::vector<SeenCube> Cubes() const;
  // What was played, and what was handed to the system to open, since the last such call.
  std::vector<std::string> TakeSounds();
  std::vector<std::string> TakeOpened();

 private:
  struct State;
  void Settle();
  void ScrollTo(std::string_view name);

  std::unique_ptr<State> state_;
};

}  // namespace Drive

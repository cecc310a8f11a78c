#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace Engine {

struct DrawList;

// The device reports all of these; the screen can be set to the four upright ones.
enum class ScreenOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  FaceUp = 5,
  FaceDown = 6,
};

// The platform's window or screen. Sizes are pixels.
class Display {
 public:
  virtual ~Display() = default;

  virtual Vec2 Size() = 0;
  virtual Rect SafeArea() = 0;
  virtual void Reshape(bool landscape) = 0;
  virtual ScreenOrientation DeviceOrientation() = 0;
  virtual Vec3 DeviceAcceleration() = 0;  // In multiples of gravity.
  virtual void SetTextInput(bool wanted) = 0;

  virtual void Draw(const DrawList& picture) = 0;
  virtual bool SaveAsPng(const DrawList& picture, const std::string& path) = 0;
};

class Screen : public Service<Screen> {
 public:
  explicit Screen(Display& display);
  ~Screen();

  static Vec2 Size() { return Get().display_.Size(); }
  static float Width() { return Size().x; }
  static float Height() { return Size().y; }
  static Rect SafeArea() { return Get().display_.SafeArea(); }
  static ScreenOrientation DeviceOrientation() { return Get().display_.DeviceOrientation(); }
  static Vec3 DeviceAcceleration() { return Get().display_.DeviceAcceleration(); }
  static void SetTextInput(bool wanted) { Get().display_.SetTextInput(wanted); }
  static void SetOrientation(ScreenOrientation orientation);
  // Writes what the screen shows now as a PNG.
  static bool SavePicture(const std::string& path);

  void Update();
  // Draws unless the picture is the one already shown, and tells which.
  bool Present();
  // Makes the next Present() draw in any case, as when the window was uncovered.
  void Invalidate();

 private:
  Display& display_;
  std::optional<bool> wantsLandscape_;
  bool landscape_;
  std::unique_ptr<DrawList> shown_, next_;
};

}  // namespace Engine

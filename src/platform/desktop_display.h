#pragma once

#include <memory>

#include "engine/services/screen.h"
#include "engine/services/store.h"
#include "platform/debug_overlay.h"
#include "platform/gl_window.h"

namespace Platform {

// A desktop cannot be turned, so the window changes its shape instead, and opens as it was left.
class DesktopDisplay : public Engine::Display {
 public:
  void Reshape(bool landscape) final;
  Engine::ScreenOrientation DeviceOrientation() final { return Engine::ScreenOrientation::Unknown; }
  Engine::Vec3 DeviceAcceleration() final { return {0, 0, 0}; }
  bool SaveAsPng(const Engine::DrawList& picture, const std::string& path) final;

  virtual void Resize(Engine::Vec2 size) = 0;
  virtual GlWindow& Window() = 0;

  static Engine::Vec2 OpeningSize(Engine::Store& store);
};

// The window that a player sees.
class WindowDisplay final : public DesktopDisplay {
 public:
  explicit WindowDisplay(Engine::Vec2 size);

  Engine::Vec2 Size() override;
  Engine::Rect SafeArea() override { return Engine::Rect::Between({0, 0}, Size()); }
  void SetTextInput(bool wanted) override;
  void Draw(const Engine::DrawList& picture) override;
  void Resize(Engine::Vec2 size) override;
  GlWindow& Window() override { return window_; }

  float RefreshSeconds() const;
  bool OverlayTakes(const SDL_Event& event) { return overlay_ && overlay_->Takes(event); }

 private:
  GlWindow window_;
  std::unique_ptr<DebugOverlay> overlay_ = DebugOverlay::Create(window_.Handle());
};

// A picture that nobody sees. It costs nothing until it is first drawn.
class OffscreenDisplay final : public DesktopDisplay {
 public:
  explicit OffscreenDisplay(Engine::Vec2 size) : size_(size) {}

  // Pixels outside the safe area: at the left and bottom, and at the right and top.
  Engine::Vec2 InsetMin{0}, InsetMax{0};

  Engine::Vec2 Size() override { return size_; }
  Engine::Rect SafeArea() override { return Engine::Rect::Between(InsetMin, size_ - InsetMax); }
  void SetTextInput(bool) override {}
  // Returns when the picture is done, so that a frame can be timed.
  void Draw(const Engine::DrawList& picture) override;
  void Resize(Engine::Vec2 size) override { size_ = size; }
  GlWindow& Window() override;

 private:
  Engine::Vec2 size_;
  std::unique_ptr<GlWindow> window_;
};

}  // namespace Platform

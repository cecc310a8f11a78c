#pragma once

#include <optional>

#include "engine/ui/control.h"
#include "engine/ui/stack.h"

namespace Engine {

// Shows a part of its child "Content", which is as long as it prefers, and scrolls it by drag, fling and
// wheel. Offsets are canvas units from the content's top or left.
class ScrollView : public Control {
 public:
  explicit ScrollView(Axis direction = Axis::Vertical) : Direction(direction) {}

  Axis Direction;

  RectTransform& Content() const { return *content_; }
  float Offset() const { return offset_; }
  void JumpTo(float offset);
  void GlideTo(float offset, float seconds);
  bool IsGliding() const { return glide_.has_value(); }
  bool IsMoving() const { return glide_ || velocity_ != 0; }

  void Arrange() override;
  void Draw(Painter& painter) override;
  bool SwallowsPress() override;
  bool OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(float steps) override;

 protected:
  void OnAttach() override;
  void OnFrame() override;
  virtual float ContentLength();
  // An endless view has no first or last offset.
  virtual bool IsEndless() const { return false; }
  float ViewportLength() const;
  // The stretch of the view's breadth that begins `start` into the content.
  Rect Span(float start, float length) const;

 private:
  struct Glide {
    float from, to, seconds;
    double startTime;
    Ease ease;
  };

  float Limited(float offset) const;
  float Along(Vec2 pixels) const;

  RectTransform* content_ = nullptr;
  float offset_ = 0;
  float contentLength_ = 0;
  float velocity_ = 0;  // Canvas units a second.
  std::optional<Glide> glide_;
  bool dragging_ = false;
  Vec2 dragPosition_{0};
  float draggedThisFrame_ = 0;
};

}  // namespace Engine

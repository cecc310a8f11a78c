#pragma once

#include <limits>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class Painter;
class RectTransform;
enum class UiOrientation;

// A component that takes part in its rectangle's layout or picture. Adding one adds the rectangle.
class Widget : public Component {
 public:
  RectTransform& Area() const { return *area_; }

  virtual float PreferredWidth() { return 0; }
  virtual float PreferredHeight(float /*width*/) { return 0; }
  // Called once the rectangle has its place, before its children get theirs.
  virtual void Arrange() {}
  virtual void Draw(Painter& /*painter*/) {}

 protected:
  void OnAttach() override;

 private:
  RectTransform* area_ = nullptr;
};

// The place of an interface object within its parent's, in canvas units with y up. As it comes, it fills
// its parent. Children are drawn over their parent, and later children over earlier ones.
class RectTransform final : public Component {
 public:
  static constexpr float kAuto = -1;
  static constexpr float kUnbounded = std::numeric_limits<float>::max();

  // Each corner stands at a fraction of the parent plus an offset, unless a stack places it.
  Vec2 AnchorMin{0, 0}, AnchorMax{1, 1};
  Vec2 OffsetMin{0, 0}, OffsetMax{0, 0};
  // The point that stays put when the rectangle is scaled, turned, limited or fitted.
  Vec2 Pivot{0.5f, 0.5f};
  Vec2 MinSize{0}, MaxSize{kUnbounded};
  // Takes the size that its content prefers. Between anchors that are apart, it takes at most their span.
  bool FitsWidth = false, FitsHeight = false;

  // In a stack: the size asked for, and the share of the room left over.
  Vec2 PreferredSize{kAuto};
  float Flex = 0;
  bool IgnoresStack = false;

  // These change how it and its children are drawn, but no layout.
  Vec2 Shift{0};
  Vec2 Scale{1};
  float Angle = 0;  // Degrees, anticlockwise.
  float Alpha = 1;
  bool ClipsChildren = false;
  // Leaves it and its children out of the other layout, while they stay active.
  UiOrientation OnlyIn{};

  bool CatchesPointer = false;
  bool TakesInput = true;  // When false, pointers and keys pass through it and its children.

  // The object's rectangle, added if it has none.
  static RectTransform& Of(Object& object);

  // For a rectangle that no stack places. Resizing keeps the pivot where it is.
  void SetWidth(float width);
  void SetHeight(float height);
  void SetSize(Vec2 size);
  // The pivot's place: in pixels on the screen, or in canvas units from the middle of the parent.
  Vec2 ScreenPosition();
  void SetScreenPosition(Vec2 position);
  void SetLocalPosition(Vec2 position);

  float PreferredWidth();
  float PreferredHeight(float width);
  // Active, and not left out of the present layout by itself or an ancestor.
  bool IsVisible() const;
  // Visible, and nothing above it refuses input.
  bool IsInteractive() const;

  // The results of the latest layout; Canvas::LayOut() brings them up to date.
  const Rect& Bounds() const { return bounds_; }
  const Affine& ToScreen() const { return toScreen_; }
  Rect ScreenRect() const { return toScreen_.BoundsOf(bounds_); }
  const Rect& ScreenClip() const { return clip_; }
  float Opacity() const { return opacity_; }
  const std::vector<Ref<Widget>>& Widgets() const { return widgets_; }

  // For widgets that place children: holds for the layout under way.
  void PlaceAt(const Rect& bounds);
  // The children that the present layout shows.
  std::vector<RectTransform*> ShownChildren() const;

 private:
  friend class Canvas;
  friend class Widget;

  bool IsInLayout() const;
  Rect AnchoredIn(const Rect& parent);
  void Resize(int axis, float size);
  void MoveBy(Vec2 distance);
  void LayOut(const Rect& parent, const Affine& toScreen, const Rect& clip, float opacity,
              std::vector<RectTransform*>& order);

  std::vector<Ref<Widget>> widgets_;
  Rect bounds_;
  Affine toScreen_;
  Rect clip_;
  float opacity_ = 1;
  bool placed_ = false;
};

}  // namespace Engine

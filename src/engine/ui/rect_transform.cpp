/*
 * Works out where interface rectangles are and how they reach the screen. LayOut goes down the
 * tree: a rectangle takes the place given by PlaceAt or reckons one from its anchors, lets its
 * widgets arrange the children, then hands its bounds, mapping, clip and opacity on to them. Sizes
 * that depend on content are asked of the widgets through PreferredWidth and PreferredHeight. The
 * setters alter offsets, so bounds_ and toScreen_ show the new place after the next layout.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/orientation_detector.h"

namespace Engine {
namespace {

RectTransform* ParentOf(const RectTransform& rect) {
  const Object* parent = rect.Owner().Parent();
  return parent ? parent->GetInParents<RectTransform>() : nullptr;
}

}  // namespace

void Widget::OnAttach() {
  area_ = &RectTransform::Of(Owner());
  area_->widgets_.emplace_back(this);
}

RectTransform& RectTransform::Of(Object& object) {
  auto* rect = object.Get<RectTransform>();
  return rect ? *rect : object.Add<RectTransform>();
}

void RectTransform::Resize(int axis, float size) {
  float present = OffsetMax[axis] - OffsetMin[axis];
  if (const RectTransform* parent = ParentOf(*this); parent && AnchorMin[axis] != AnchorMax[axis]) {
    // Between anchors that are apart, the size includes a share of the parent's, so the parent's
    // bounds must be up to date before they are read.
    Canvas::LayOut();
    present += (AnchorMax[axis] - AnchorMin[axis]) * parent->bounds_.Size()[axis];
  }
  // The change is split at the pivot: growing from 100 to 140 with a pivot of 0.25 moves the low
  // edge by -10 and the high one by 30.
  OffsetMin[axis] -= (size - present) * Pivot[axis];
  OffsetMax[axis] += (size - present) * (1 - Pivot[axis]);
}

void RectTransform::SetWidth(float width) { Resize(0, width); }
void RectTransform::SetHeight(float height) { Resize(1, height); }

void RectTransform::SetSize(Vec2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

void RectTransform::MoveBy(Vec2 distance) {
  OffsetMin += distance;
  OffsetMax += distance;
}

Vec2 RectTransform::ScreenPosition() {
  Canvas::LayOut();
  return toScreen_(bounds_.At(Pivot));
}

void RectTransform::SetScreenPosition(Vec2 position) {
  const Vec2 present = ScreenPosition();
  if (const RectTransform* parent = ParentOf(*this)) {
    // ScreenPosition() has just run the layout, so the parent's mapping is current. Undoing it on
    // both points gives the distance in canvas units.
    MoveBy(parent->toScreen_.Undo(position) - parent->toScreen_.Undo(present));
  }
}

void RectTransform::SetLocalPosition(Vec2 position) {
  const RectTransform* parent = ParentOf(*this);
  if (!parent) return;
  Canvas::LayOut();
  MoveBy(parent->bounds_.Center() + position - AnchoredIn(parent->bounds_).At(Pivot));
}

float RectTransform::PreferredWidth() {
  float width = std::max(PreferredSize.x, 0.f);
  for (Widget* widget : widgets_) {
    if (PreferredSize.x < 0 && widget && widget->IsEnabled())
      width = std::max(width, widget->PreferredWidth());
  }
  // The upper limit is raised to MinSize because std::clamp needs ordered limits; a MinSize of 50
  // thus beats a MaxSize of 30.
  return std::clamp(width, MinSize.x, std::max(MinSize.x, MaxSize.x));
}

float RectTransform::PreferredHeight(float width) {
  float height = std::max(PreferredSize.y, 0.f);
  for (Widget* widget : widgets_) {
    if (PreferredSize.y >= 0 || !widget || !widget->IsEnabled()) continue;
    height = std::max(height, widget->PreferredHeight(width));
  }
  return std::clamp(height, MinSize.y, std::max(MinSize.y, MaxSize.y));
}

bool RectTransform::IsInLayout() const {
  // An Unknown orientation counts as landscape here, and an OnlyIn of Unknown belongs to both
  // layouts.
  const bool portrait = OrientationDetector::Get().Current() == UiOrientation::Portrait;
  return OnlyIn != (portrait ? UiOrientation::Landscape : UiOrientation::Portrait);
}

bool RectTransform::IsVisible() const {
  for (const RectTransform* rect = this; rect; rect = ParentOf(*rect)) {
    if (!rect->IsInLayout()) return false;
  }
  return Owner().IsActiveInHierarchy();
}

bool RectTransform::IsInteractive() const {
  for (const RectTransform* rect = this; rect; rect = ParentOf(*rect)) {
    if (!rect->TakesInput) return false;
  }
  return IsVisible();
}

std::vector<RectTransform*> RectTransform::ShownChildren() const {
  std::vector<RectTransform*> shown;
  for (const auto& child : Owner().Children()) {
    RectTransform* rect = child->IsActiveSelf() ? child->Get<RectTransform>() : nullptr;
    // A canvas is a root wherever it hangs.
    if (rect && rect->IsInLayout() && !child->Get<Canvas>()) shown.push_back(rect);
  }
  return shown;
}

void RectTransform::PlaceAt(const Rect& bounds) {
  bounds_ = bounds;
  placed_ = true;
}

Rect RectTransform::AnchoredIn(const Rect& parent) {
  const Rect span = Rect::Between(parent.At(AnchorMin) + OffsetMin, parent.At(AnchorMax) + OffsetMax);
  const auto limited = [&](int axis, float length) {
    // A span of 200 cuts a preferred 260 to 200, but anchors that coincide set no such limit.
    // MinSize is applied last and so wins.
    if (AnchorMin[axis] != AnchorMax[axis]) length = std::min(length, span.Size()[axis]);
    return std::max(std::min(length, MaxSize[axis]), MinSize[axis]);
  };
  Vec2 size;
  size.x = limited(0, FitsWidth ? PreferredWidth() : span.Width);
  size.y = limited(1, FitsHeight ? PreferredHeight(size.x) : span.Height);
  const Vec2 min = span.At(Pivot) - size * Pivot;
  return Rect::Between(min, min + size);
}

void RectTransform::LayOut(const Rect& parent, const Affine& toScreen, const Rect& clip, float opacity,
                           std::vector<RectTransform*>& order) {
  // A place from PlaceAt is used up here, so whoever places a child must do so in every layout.
  if (!std::exchange(placed_, false)) bounds_ = AnchoredIn(parent);
  toScreen_ = toScreen;
  if (Shift != Vec2(0) || Scale != Vec2(1) || Angle != 0) {
    const float cos = std::cos(Angle * kRadiansPerDegree), sin = std::sin(Angle * kRadiansPerDegree);
    Affine own{{0, 0}, Vec2(cos, sin) * Scale.x, Vec2(-sin, cos) * Scale.y};
    const Vec2 pivot = bounds_.At(Pivot);
    // While Origin is zero, own(pivot) is where turning and scaling alone take the pivot; this
    // Origin brings it to pivot + Shift.
    own.Origin = pivot + Shift - own(pivot);
    toScreen_ = toScreen.After(own);
  }
  clip_ = clip;
  order.push_back(this);

  // By index: a list makes its items here.
  for (std::size_t i = 0; i < widgets_.size(); ++i) {
    if (Widget* widget = widgets_[i]; widget && widget->IsEnabled()) widget->Arrange();
  }
  opacity_ = opacity * Alpha;
  // Its own clip_ stays the inherited one; the children are what its rectangle cuts.
  const Rect inner = ClipsChildren ? clip.Intersection(ScreenRect()) : clip;
  for (RectTransform* child : ShownChildren()) child->LayOut(bounds_, toScreen_, inner, opacity_, order);
}

}  // namespace Engine

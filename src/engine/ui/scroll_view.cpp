/*
 * Scrolls content by changing offset_, which Arrange turns into the content's place. Pointer and
 * wheel calls move the offset or set up a glide, and OnFrame does the rest: it measures the speed
 * of a drag, else follows a glide, else lets a fling run out. Limits rest on contentLength_, which
 * Arrange refreshes, so a changed content counts from the next layout.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Engine {
namespace {

constexpr float kWheelStep = 96;  // Canvas units.
constexpr float kWheelSeconds = 0.16f;
constexpr float kFriction = 3.5f;    // The rate at which a fling dies away, a second.
constexpr float kRestingSpeed = 20;  // Canvas units a second, as are the next two.
constexpr float kCatchSpeed = 120;   // A press on a view faster than this only stops it.
constexpr float kFastestFling = 6000;
constexpr float kSpeedMemory = 0.05f;  // Seconds over which a drag's speed is averaged.
constexpr float kThumbWidth = 4;

}  // namespace

void ScrollView::OnAttach() {
  Control::OnAttach();
  Area().ClipsChildren = true;
  content_ = &RectTransform::Of(Owner().AddChild("Content"));
}

float ScrollView::ContentLength() {
  return Direction == Axis::Vertical ? content_->PreferredHeight(Area().Bounds().Width)
                                     : content_->PreferredWidth();
}

float ScrollView::ViewportLength() const { return Area().Bounds().Size()[int(Direction)]; }

float ScrollView::Limited(float offset) const {
  return IsEndless() ? offset : std::clamp(offset, 0.f, std::max(contentLength_ - ViewportLength(), 0.f));
}

Rect ScrollView::Span(float start, float length) const {
  const Rect& view = Area().Bounds();
  // Whole pixels keep the text sharp wherever the view comes to rest.
  const float scale = Canvas::Scale();
  // At a scale of 2, an offset of 10.3 is shown as 10.5; offset_ itself keeps its fraction, so
  // slow movement still adds up.
  start -= std::round(offset_ * scale) / scale;
  return Direction == Axis::Vertical ? Rect{view.X, view.Max().y - start - length, view.Width, length}
                                     : Rect{view.X + start, view.Y, length, view.Height};
}

// How far a pointer's movement scrolls.
float ScrollView::Along(Vec2 pixels) const {
  // With y up, dragging upwards moves on through a column, while a row moves on when dragged left,
  // hence the sign.
  return (Direction == Axis::Vertical ? pixels.y : -pixels.x) / Canvas::Scale();
}

void ScrollView::Arrange() {
  contentLength_ = ContentLength();
  // JumpTo stores its offset unlimited; it is brought within range here, against the fresh length.
  offset_ = Limited(offset_);
  content_->PlaceAt(Span(0, std::max(contentLength_, ViewportLength())));
}

// A thin thumb tells that there is more, and how much.
void ScrollView::Draw(Painter& painter) {
  const float viewport = ViewportLength();
  if (IsEndless() || Direction != Axis::Vertical || contentLength_ <= viewport + 1) return;
  const Rect& view = Area().Bounds();
  // A viewport of 400 over a content of 1600 gets a thumb of 100, which at offset 600 has
  // travelled 300 * 600 / 1200 = 150.
  const float length = std::max(viewport * viewport / contentLength_, 32.f);
  const float travelled = (viewport - length) * offset_ / (contentLength_ - viewport);
  painter.Box({view.Max().x + kThumbWidth, view.Max().y - travelled - length, kThumbWidth, length},
              kWhite.WithAlpha(0.28f), Image::kRound);
}

void ScrollView::JumpTo(float offset) {
  glide_.reset();
  velocity_ = 0;
  offset_ = offset;
}

void ScrollView::GlideTo(float offset, float seconds) {
  Canvas::LayOut();
  velocity_ = 0;
  glide_ = Glide{offset_, Limited(offset), seconds, Time::Now(), Ease::InOutSine};
}

bool ScrollView::OnWheel(float steps) {
  // Steps add up: a step of -1 taken during a glide to 96 aims for 192.
  const float from = glide_ ? glide_->to : offset_;
  velocity_ = 0;
  glide_ = Glide{offset_, Limited(from - steps * kWheelStep), kWheelSeconds, Time::Now(), Ease::OutCubic};
  return true;
}

bool ScrollView::SwallowsPress() {
  // The speed must be read before JumpTo sets it to zero.
  const bool fast = std::abs(velocity_) > kCatchSpeed;
  JumpTo(offset_);
  return fast;
}

bool ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  dragPosition_ = event.Start;
  return true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float distance = Along(event.Position - std::exchange(dragPosition_, event.Position));
  draggedThisFrame_ += distance;
  offset_ = Limited(offset_ + distance);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnFrame() {
  const float delta = Time::Delta();
  const float dragged = std::exchange(draggedThisFrame_, 0);
  if (delta <= 0) return;
  if (dragging_) {
    const float speed = std::clamp(dragged / delta, -kFastestFling, kFastestFling);
    // After 0.05 seconds the old speed still weighs about 37%, whatever the frame rate, so holding
    // still before letting go fades the fling.
    velocity_ = std::lerp(speed, velocity_, std::exp(-delta / kSpeedMemory));
  } else if (glide_) {
    const auto elapsed = float(Time::Now() - glide_->startTime);
    // A glide of zero seconds is over at once, which keeps the division below from meeting a zero.
    const bool over = elapsed >= glide_->seconds;
    offset_ = over ? glide_->to
                   : std::lerp(glide_->from, glide_->to, Eased(glide_->ease, elapsed / glide_->seconds));
    if (over) glide_.reset();
  } else if (velocity_ != 0) {
    const float wanted = offset_ + velocity_ * delta;
    offset_ = Limited(wanted);
    velocity_ *= std::exp(-kFriction * delta);
    // An offset other than the wanted one means that the fling has hit an end.
    if (offset_ != wanted || std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
  }
}

}  // namespace Engine

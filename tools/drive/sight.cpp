/*
 * Reports what the engine currently shows as plain lists: pressable controls, readable labels and
 * cubes that can be tapped. Controls and labels come from the laid-out interface, and their
 * rectangles are turned from the engine's upward y to the window's downward y. For cubes, each
 * camera gets an Aim, which proposes points on a cube's sides and accepts a pixel only if a ray
 * through it hits that cube with no interface in the way. Nothing is kept between calls, so each
 * result describes the moment of the call.
 */
#include "drive/sight.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include "engine/core/utf8.h"
#include "engine/services/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/world/box_collider.h"
#include "framework/off_axis_projection_camera.h"
#include "gameplay/velkos_cube.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr float kRayLength = 100;

// Places on a cube's side, from its middle outward: a gap may leave only a corner to be seen.
constexpr Vec2 kAims[] = {{0, 0},     {-0.35f, -0.35f}, {0.35f, -0.35f}, {-0.35f, 0.35f}, {0.35f, 0.35f},
                          {0, -0.4f}, {0, 0.4f},        {-0.4f, 0},      {0.4f, 0}};

// Any control that is not a toggle, slider or text field is reported as a button.
const char* KindOf(const Selectable& control) {
  if (dynamic_cast<const Toggle*>(&control)) return "toggle";
  if (dynamic_cast<const Slider*>(&control)) return "slider";
  return dynamic_cast<const TextField*>(&control) ? "field" : "button";
}

// A text that is partly scrolled out of view is not clipped: the player can scroll to it.
bool IsClipped(const Label& label, const Rect& text) {
  const Rect seen = text.Intersection(label.Area().ScreenClip());
  const auto* scroller = label.Owner().GetInParents<ScrollView>();
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    const bool scrolls = scroller && scroller->Direction == axis;
    // One pixel of loss is tolerated: of a text 200 wide, 199 visible passes but 198 counts as
    // clipped.
    if (!scrolls && seen.Size()[int(axis)] < text.Size()[int(axis)] - 1) return true;
  }
  return false;
}

// Finds, for one camera, the pixels at which cubes can be tapped.
class Aim {
 public:
  explicit Aim(const Camera& camera) : camera_(camera), eye_(glm::inverse(camera.WorldToCamera())[3]) {
    // interface_ is already filled here, as member initializers run before this body. Rects that
    // don't catch the pointer are dropped, since they can't block a tap.
    std::erase_if(interface_, [](const RectTransform* rect) { return !rect->CatchesPointer; });
  }

  std::optional<Point> At(const BoxCollider& cube) const {
    const Mat4 toWorld = cube.Owner().LocalToWorld();
    const Vec3 center = toWorld[3];
    // The sides that face the eye, the most squarely facing first.
    std::array<int, 3> axes{0, 1, 2};
    const auto facing = [&](int axis) { return glm::dot(Vec3(toWorld[axis]), eye_ - center); };
    std::ranges::sort(axes, std::greater(), [&](int axis) { return std::abs(facing(axis)); });

    // Aims are the outer loop, so the middles of all three sides are tried before any off-centre
    // place.
    for (const Vec2 aim : kAims) {
      for (const int axis : axes) {
        // The sign of facing picks the near one of two opposite sides: half the axis from the
        // center towards the eye, then sideways by the aim.
        const Vec3 point = center + Vec3(toWorld[axis] * std::copysign(0.5f, facing(axis)) +
                                         toWorld[(axis + 1) % 3] * aim.x + toWorld[(axis + 2) % 3] * aim.y);
        if (!Hits({eye_, glm::normalize(point - eye_)}, cube)) continue;
        const Vec2 onScreen = camera_.WorldToScreenPoint(point);
        const Point pixel = glm::floor(Vec2(onScreen.x, Screen::Height() - onScreen.y));
        // Rounding to a pixel moves the point, so the ray is cast again through the pixel's
        // middle. With a height of 1080, (300.6, 700.2) gives pixel (300, 379), which is tested at
        // (300.5, 700.5).
        if (Reaches(ToScreenPoint(pixel), cube)) return pixel;
      }
    }
    return {};
  }

 private:
  bool Hits(const Ray& ray, const BoxCollider& cube) const {
    const auto hit = caster_.Cast(ray, kRayLength);
    return hit && hit->Collider == &cube;
  }

  bool Reaches(Vec2 point, const BoxCollider& cube) const {
    return camera_.PixelRect().Contains(point) && !EventSystem::HitTest(point, interface_) &&
           Hits(camera_.ScreenPointToRay(point), cube);
  }

  const Camera& camera_;
  Vec3 eye_;
  RayCaster caster_;
  std::vector<RectTransform*> interface_ = Canvas::LayOut();
};

}  // namespace

Vec2 ToScreenPoint(Point point) {
  return {std::floor(point.x) + 0.5f, Screen::Height() - std::floor(point.y) - 0.5f};
}

Rect ToWindowRect(const Rect& onScreen) {
  // The upper edge becomes the window y: at height 1080, a rect from 100 to 150 starts at 930.
  return {onScreen.X, Screen::Height() - onScreen.Max().y, onScreen.Width, onScreen.Height};
}

std::vector<SeenControl> SeeControls() {
  std::vector<SeenControl> controls;
  for (const Selectable* control : EventSystem::PressableControls()) {
    const Rect visible = control->Area().ScreenRect().Intersection(control->Area().ScreenClip());
    // A control scrolled or clipped out of view is still listed, with whatever the intersection
    // leaves.
    controls.push_back({KindOf(*control), control->EnglishName(), ToWindowRect(visible)});
  }
  return controls;
}

std::vector<SeenLabel> SeeLabels() {
  std::vector<SeenLabel> labels;
  for (const RectTransform* rect : Canvas::LayOut()) {
    if (rect->Opacity() <= 0) continue;
    const Object& object = rect->Owner();
    if (object.Get<GlowImage>() && rect->Opacity() >= 1) labels.clear();  // It hides all behind it.

    if (const auto* field = object.Get<TextField>(); field && !field->GetText().empty()) {
      labels.push_back(
          {field->ShownText(), ToWindowRect(rect->ScreenRect()), true, field->Style.Size * Canvas::Scale()});
    }
    auto* label = object.Get<Label>();
    if (!label || !label->IsEnabled() || label->GetText().empty() || label->Ink.Tint.A <= 0) continue;
    const Rect text = rect->ToScreen().BoundsOf(label->TextBounds());
    // Only text inside a scroll view is dropped when wholly out of view; elsewhere it stays listed
    // and is marked as clipped.
    if (object.GetInParents<ScrollView>() && text.Intersection(rect->ScreenClip()).IsEmpty()) continue;
    labels.push_back({ReplaceAll(label->GetText(), "<br>", "\n"), ToWindowRect(text),
                      label->Fits() && !IsClipped(*label, text),
                      label->FontSize() * glm::length(rect->ToScreen().XAxis)});
  }
  return labels;
}

std::vector<SeenCube> SeeCubes() {
  std::vector<SeenCube> cubes;
  for (const Camera* camera : Camera::All()) {
    const Aim aim(*camera);
    const int number = camera->Owner().GetInParents<Brevmoor::Common::OffAxisProjectionCameraTwo>() ? 2 : 1;
    for (const BoxCollider* collider : BoxCollider::All()) {
      const auto* cube = collider->Owner().Get<Brevmoor::Velkos::VelkosCube>();
      // A cube is listed once for each camera that can tap it, so it may appear more than once.
      if (const auto at = cube ? aim.At(*collider) : std::nullopt) {
        cubes.push_back({cube->CubeNum(), cube->CubeTypeNum(), number, *at});
      }
    }
  }
  return cubes;
}

}  // namespace Drive

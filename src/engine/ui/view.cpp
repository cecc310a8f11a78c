/*
 * Shows and hides views, found by name in a list of all of them, and animates the change. Begin
 * records the pose and time at which a run starts, and Animate computes the pose from the time
 * elapsed, at once and then on each frame until no animation is left. A finished hide deactivates
 * the object and raises Hidden, while a finished show just rests.
 */
#include "engine/ui/view.h"

#include <algorithm>

#include "engine/core/global.h"

namespace Engine {
namespace {

// Hidden views are found by name too, so this holds all views and not only the running ones.
Global<std::vector<Ref<View>>> allViews;

std::vector<Ref<View>> ViewsNamed(std::string_view category, std::string_view name) {
  // Holds references rather than plain pointers, because a handler raised by one view may destroy
  // another that is still to come.
  std::vector<Ref<View>> views;
  for (View* view : *allViews) {
    if (view && view->Name == name && view->Category == category) views.emplace_back(view);
  }
  return views;
}

struct Playhead {
  float elapsed;
  bool showing, interrupted;
  bool finished = true;

  template <class T>
  T ValueOf(const Animation<T>& animation, T rest, T start) {
    if (!animation.Enabled) return rest;
    const bool custom = animation.UseCustomFromAndTo;
    // An interrupted run starts from the pose it had reached, even with custom ends: a hide that
    // begins at a fade of 0.5 goes on from 0.5.
    const T from = interrupted ? start : showing || custom ? animation.From : rest;
    const T to = !showing || custom ? animation.To : rest;
    const float time = elapsed - animation.StartDelay;
    // Comes before the division below, so a duration of 0 jumps to the end once the delay is over.
    if (time >= animation.Duration) return to;
    // One animation that runs or still waits out its delay keeps the whole view animating.
    finished = false;
    if (time <= 0) return from;
    const Ease ease = animation.Kind == EaseType::Steady ? Ease::Linear : animation.Curve;
    return from + (to - from) * Eased(ease, time / animation.Duration);
  }
};

}  // namespace

View::View(std::string category, std::string name) : Category(std::move(category)), Name(std::move(name)) {
  std::erase_if(*allViews, [](const Ref<View>& view) { return !view; });
  allViews->emplace_back(this);
}

void View::OnAttach() {
  Widget::OnAttach();
  Owner().SetActive(false);
}

void View::Show(std::string_view category, std::string_view name) {
  for (View* view : ViewsNamed(category, name)) {
    if (view) view->Show();
  }
}

void View::Hide(std::string_view category, std::string_view name) {
  for (View* view : ViewsNamed(category, name)) {
    if (view) view->Hide();
  }
}

View* View::Find(std::string_view category, std::string_view name) {
  const auto views = ViewsNamed(category, name);
  return views.empty() ? nullptr : views.front().Get();
}

bool View::IsShown(std::string_view category, std::string_view name) {
  return std::ranges::any_of(ViewsNamed(category, name), [](const View* view) { return view->shown_; });
}

std::vector<View*> View::AllShown() {
  std::vector<View*> shown;
  for (View* view : *allViews) {
    if (view && view->shown_) shown.push_back(view);
  }
  return shown;
}

void View::Show() {
  if (shown_) return;
  Begin(true);
  Owner().SetActive(true);
  Showing.Invoke();
}

void View::Hide() {
  if (shown_) Begin(false);
}

void View::Begin(bool show) {
  shown_ = show;
  // True if the run before this one had not ended; the exchange reads the old flag as it sets the
  // new one.
  interrupted_ = std::exchange(animating_, true);
  startPose_ = pose_;
  startTime_ = Time::Now();
  Area().TakesInput = show;
  // Applies the first pose now, before Show activates the object, so the old pose is not seen.
  // Without enabled animations a hide also ends here, and Hidden is raised before Hide returns.
  Animate();
}

void View::OnFrame() {
  if (animating_) Animate();
}

void View::Animate() {
  const ViewAnimations& animations = shown_ ? ShowAnimations : HideAnimations;
  const Pose rest;
  Playhead playhead{float(Time::Now() - startTime_), shown_, interrupted_};
  pose_ = {playhead.ValueOf(animations.Move, rest.move, startPose_.move),
           playhead.ValueOf(animations.Rotate, rest.rotate, startPose_.rotate),
           playhead.ValueOf(animations.Scale, rest.scale, startPose_.scale),
           playhead.ValueOf(animations.Fade, rest.fade, startPose_.fade)};
  Area().Shift = pose_.move;
  Area().Angle = pose_.rotate.z;
  Area().Scale = pose_.scale;
  Area().Alpha = std::clamp(pose_.fade, 0.f, 1.f);

  animating_ = !playhead.finished;
  if (animating_ || shown_) return;
  Owner().SetActive(false);
  Hidden.Invoke();
}

}  // namespace Engine

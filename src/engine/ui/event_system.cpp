/*
 * Routes each pointer from its press to its release, and keys to the selected control or the
 * frontmost BackKey. HitTest() finds the rectangle under a point, ChainFrom() lists the running
 * controls from there outward, and Offer() asks them in turn. PointerDown() stores that chain in a
 * Press, which PointerMove() and PointerUp() go on using, so a pointer that leaves its control
 * still reports to it. Hover is separate: moves only note the mouse position, and Update()
 * compares the chain beneath it with the last one. Handlers may destroy controls, hence the Ref in
 * every stored chain and the null checks.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/services/screen.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

using Kind = InputEvent::Kind;
using Chain = std::vector<Ref<Control>>;

constexpr float kDragDistance = 10;  // Canvas units.

bool Has(const Chain& chain, const Control* control) {
  return std::count(chain.begin(), chain.end(), control) > 0;
}

// Offers something to each control from the innermost outward, and tells which one took it.
Ref<Control> Offer(const Chain& chain, auto takes) {
  for (const Ref<Control>& control : chain) {
    if (control && takes(*control)) return control;
  }
  return nullptr;
}

}  // namespace

RectTransform* EventSystem::HitTest(Vec2 point, std::span<RectTransform* const> layout) {
  // The layout runs from back to front, so the search starts at its end.
  for (auto place = layout.rbegin(); place != layout.rend(); ++place) {
    RectTransform* rect = *place;
    if (rect->CatchesPointer && rect->ScreenClip().Contains(point) && rect->ScreenRect().Contains(point) &&
        rect->IsInteractive()) {
      return rect;
    }
  }
  return nullptr;
}

Chain EventSystem::ChainFrom(RectTransform* hit) {
  Chain chain;
  for (Object* object = hit ? &hit->Owner() : nullptr; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      auto* control = dynamic_cast<Control*>(component.get());
      if (control && control->IsRunning()) chain.emplace_back(control);
    }
  }
  return chain;
}

std::vector<Selectable*> EventSystem::PressableControls() {
  const auto layout = Canvas::LayOut();
  std::vector<Selectable*> controls;
  for (RectTransform* rect : layout) {
    auto* control = rect->CatchesPointer ? rect->Owner().Get<Selectable>() : nullptr;
    if (!control || !control->IsRunning() || !control->IsInteractable()) continue;
    const Rect visible = rect->ScreenRect().Intersection(rect->ScreenClip());
    // Less than 2 pixels of it show, as when it is scrolled almost out of its clip.
    if (std::min(visible.Width, visible.Height) < 2) continue;
    const RectTransform* hit = HitTest(visible.Center(), layout);
    // A hit on something inside the control counts as its own; a hit on something that covers it
    // does not.
    if (hit && hit->Owner().GetInParents<Selectable>() == control) controls.push_back(control);
  }
  return controls;
}

bool EventSystem::Handle(const InputEvent& event) {
  switch (event.Type) {
    case Kind::PointerDown: return PointerDown(event);
    case Kind::PointerMove: PointerMove(event); break;
    case Kind::PointerUp:
    case Kind::PointerCancel: PointerUp(event, event.Type == Kind::PointerCancel); break;
    case Kind::Wheel:
      Offer(ChainFrom(HitTest(event.Position, Canvas::LayOut())),
            [&](Control& control) { return control.OnWheel(event.WheelSteps); });
      break;
    case Kind::KeyDown:
    case Kind::Text:
      // The selected control comes first, so one that takes Escape keeps it from the back key.
      if (selected_ && selected_->Area().IsInteractive() && selected_->OnKeyboard(event)) return true;
      if (event.Code == Key::Escape) PressBackKey();
      break;
    case Kind::Focus:
      // Update() then leaves hover alone until the mouse moves again.
      mouse_.reset();
      Hover({});
      break;
    case Kind::KeyUp: break;
  }
  return false;
}

bool EventSystem::PointerDown(const InputEvent& event) {
  pointerPosition_ = event.Position;
  if (event.Pointer != kMouse) {
    // A touch ends the mouse's hover, which would otherwise linger where the mouse last was.
    mouse_.reset();
    Hover({});
  }
  RectTransform* hit = HitTest(event.Position, Canvas::LayOut());
  if (!hit) return false;

  Press press{{event.Pointer, event.Position, event.Position}, ChainFrom(hit)};
  // When a control swallows the press, none gets OnPointerDown(), but the chain is still stored
  // and a drag can begin from it.
  if (!Offer(press.chain, [](Control& control) { return control.SwallowsPress(); })) {
    press.pressed = Offer(press.chain, [&](Control& control) { return control.OnPointerDown(press.event); });
  }
  presses_[event.Pointer] = std::move(press);
  return true;
}

void EventSystem::PointerMove(const InputEvent& event) {
  pointerPosition_ = event.Position;
  if (event.Pointer == kMouse) {
    mouse_ = event.Position;
    mouseMoved_ = true;
  }
  const auto found = presses_.find(event.Pointer);
  if (found == presses_.end()) return;

  Press& press = found->second;
  press.event.Position = event.Position;
  if (!press.dragBegan &&
      glm::distance(event.Position, press.event.Start) > kDragDistance * Canvas::Scale()) {
    // Set even if no control takes the drag, so each press offers it once. At a scale of 2 the
    // pointer must first travel more than 20 pixels.
    press.dragBegan = true;
    press.dragged = Offer(press.chain, [&](Control& control) { return control.OnBeginDrag(press.event); });
    if (press.dragged && press.pressed && press.pressed != press.dragged) {
      // The drag belongs to another control now, such as one around a button, so the pressed one
      // is released without a click. Emptying `pressed` first keeps PointerUp() from releasing it
      // again.
      std::exchange(press.pressed, nullptr)->OnPointerUp(press.event, false);
    }
  }
  if (press.dragged) press.dragged->OnDrag(press.event);
}

void EventSystem::PointerUp(const InputEvent& event, bool cancelled) {
  // Taken out of the map before the handlers run, so the press is already over for whatever they
  // set off.
  auto node = presses_.extract(event.Pointer);
  if (!node) return;
  const Press& press = node.mapped();
  // A cancelled pointer is over nothing: no click and no drop follow, yet the pressed and dragged
  // controls still hear of the end.
  const Chain under = cancelled ? Chain{} : ChainFrom(HitTest(event.Position, Canvas::LayOut()));

  if (press.pressed) press.pressed->OnPointerUp(press.event, !press.dragged && Has(under, press.pressed));
  if (press.dragged) Offer(under, [&](Control& control) { return control.OnDrop(press.event); });
  if (press.dragged) press.dragged->OnEndDrag(press.event);
}

void EventSystem::Hover(const Chain& chain) {
  // Stored before the callbacks run. Controls in both chains hear nothing, and every exit comes
  // before the first enter.
  const Chain before = std::exchange(hovered_, chain);
  for (Control* control : before) {
    if (control && !Has(chain, control)) control->OnPointerExit();
  }
  for (Control* control : chain) {
    if (control && !Has(before, control)) control->OnPointerEnter();
  }
}

void EventSystem::PressBackKey() {
  auto layout = Canvas::LayOut();
  std::ranges::reverse(layout);
  for (const RectTransform* rect : layout) {
    const BackKey* key = rect->Owner().Get<BackKey>();
    // Only the first match is invoked, even if it has no listeners, so a view in front shields
    // those behind it.
    if (key && key->IsRunning() && rect->IsInteractive()) return key->Pressed.Invoke();
  }
}

void EventSystem::Select(Selectable* control) {
  const Ref<Selectable> before = std::exchange(selected_, control);
  if (before == control) return;
  hasSelection_ = control != nullptr;
  // Before the callbacks, so that what OnSelect() asks of the text input stands.
  Screen::SetTextInput(false);
  if (before) before->OnDeselect();
  if (selected_) selected_->OnSelect();
}

void EventSystem::Update(bool isSeen) {
  // A destroyed control leaves `selected_` null but `hasSelection_` true. Text input is then still
  // switched off, though there is no control left to tell.
  if (hasSelection_ && !(selected_ && selected_->Area().IsInteractive())) {
    hasSelection_ = false;
    Screen::SetTextInput(false);
    if (const Ref<Selectable> gone = std::exchange(selected_, nullptr)) gone->OnDeselect();
  }
  // While nobody looks, only a mouse that moves or rests on a control is worth a layout.
  const bool matters = std::exchange(mouseMoved_, false) || isSeen || !hovered_.empty();
  // Hover stays as it is while a mouse button is held.
  if (mouse_ && matters && !Input::MouseHeld()) Hover(ChainFrom(HitTest(*mouse_, Canvas::LayOut())));
}

}  // namespace Engine

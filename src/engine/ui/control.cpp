/*
 * Turns the presses, drags and keys that EventSystem delivers into clicks and values, and draws
 * the feedback. Selectable tracks hover and press and calls OnClick() when a release counts as a
 * click, which Button and Toggle build on. Slider follows the pointer from the press onward
 * instead, and shows a halo where the others show a sheen. Toggle and Slider change their state
 * before they raise an event, so listeners read the new one.
 */
#include "engine/ui/control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/input.h"
#include "engine/core/utf8.h"
#include "engine/services/audio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Engine {
namespace {

constexpr float kKnobSize = 28;
constexpr float kTrackHeight = 8;

void PlayClick() { Audio::Get().PlaySound(Audio::kClick); }

}  // namespace

void Control::OnAttach() {
  Widget::OnAttach();
  // EventSystem::HitTest() passes over rectangles without this.
  Area().CatchesPointer = true;
}

std::string Selectable::EnglishName() const {
  std::string name = Name.InEnglish();
  if (name.empty() && Caption) name = Caption->EnglishText();
  return name.empty() ? Owner().Name : ReplaceAll(name, "<br>", " ");
}

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  Area().Alpha = interactable ? 1 : kDisabledAlpha;
}

Selectable* Selectable::FindNeighbour(float direction) const {
  Selectable* best = nullptr;
  float bestCost = 0;
  for (Selectable* other : EventSystem::PressableControls()) {
    const Vec2 offset = other->Area().ScreenRect().Center() - Area().ScreenRect().Center();
    const float ahead = offset.y * direction;
    // The next row comes first; within it, the control most nearly in line.
    const float cost = ahead + std::abs(offset.x) / 100;
    // Below 1 pixel ahead lie this control itself, its own row and everything behind. Of the rest,
    // one 50 pixels ahead and 300 aside costs 53 and beats one straight ahead at 60.
    if (ahead < 1 || (best && cost >= bestCost)) continue;
    best = other;
    bestCost = cost;
  }
  return best;
}

bool Selectable::IsSelected() const { return EventSystem::Get().Selected() == this; }

bool Selectable::OnKeyboard(const InputEvent&) { return false; }

bool Selectable::OnPointerDown(const PointerEvent&) {
  // A disabled control takes the press as well, so that it does not pass to a control around it.
  pressed_ = true;
  return true;
}

void Selectable::OnPointerUp(const PointerEvent&, bool clicked) {
  pressed_ = false;
  if (clicked && interactable_) OnClick();
}

void Selectable::Draw(Painter& painter) {
  if (!IsPressed() && !IsHovered() && !IsSelected()) return;
  const Image* image = Owner().Get<Image>();
  const float radius = image ? image->Radius : 16;
  if (IsPressed()) {
    painter.Box(Area().Bounds(), kBlack.WithAlpha(0.2f), radius);
  } else if (IsHovered()) {
    // A sheen that shows on a dark button would be lost on the bright accent.
    painter.Box(
        Area().Bounds(),
        kWhite.WithAlpha(
            image && image->Fill.Source == Paint::Role::Accent && image->Fill.Tint.A > 0.5f ? 0.22f : 0.08f),
        radius);
  }
  if (IsSelected()) painter.Box(Area().Bounds(), Paint(Paint::Role::Accent).Resolved(), radius, 2);
}

void Button::Press() {
  PlayClick();
  Clicked.Invoke();
}

bool Button::OnKeyboard(const InputEvent& event) {
  const bool presses = event.Type == InputEvent::Kind::KeyDown && event.Code == Key::Return;
  if (presses && IsInteractable()) Press();
  // Return counts as taken even while the button is disabled, so it does not reach the game.
  return presses;
}

void Toggle::SetOn(bool on) {
  on_ = on;
  if (OnMark) OnMark->SetActive(on);
  if (OffMark) OffMark->SetActive(!on);
}

void Toggle::OnClick() {
  SetOn(!on_);
  (on_ ? TurnedOn : TurnedOff).Invoke();
  PlayClick();
}

// A NaN fails the comparison and becomes Min.
void Slider::SetValue(float value) { value_ = value > Min ? std::min(value, Max) : Min; }

Rect Slider::Track() const {
  // Half a knob shorter at each end, so the knob stays within the bounds at Min and at Max.
  return Rect::Around(Area().Bounds().Center(), {Area().Bounds().Width - kKnobSize, kTrackHeight});
}

bool Slider::OnPointerDown(const PointerEvent& event) {
  // The knob jumps to the pointer at once, without waiting for the distance that begins a drag.
  OnDrag(event);
  return Selectable::OnPointerDown(event);
}

void Slider::OnPointerUp(const PointerEvent& event, bool clicked) {
  Selectable::OnPointerUp(event, clicked);
  // Follows a cancelled press and a finished drag too, since neither depends on `clicked`.
  if (IsInteractable()) Released.Invoke();
}

void Slider::OnDrag(const PointerEvent& event) {
  // The back key can close a view under a pointer that is still down.
  if (!IsInteractable() || !Area().IsInteractive()) return;
  const Rect track = Track();
  const float before = value_;
  // On a track 200 wide from 0 to 10, a pointer 50 from its left end gives 2.5. Beyond the ends
  // lerp() runs past the limits and SetValue() brings it back.
  SetValue(std::lerp(Min, Max, (Area().ToScreen().Undo(event.Position).x - track.X) / track.Width));
  if (value_ != before) Changed.Invoke(value_);
}

void Slider::Draw(Painter& painter) {
  const Rect track = Track();
  const Vec2 knob = track.At({(value_ - Min) / (Max - Min), 0.5f});
  const Color accent = Paint(Paint::Role::Accent).Resolved();
  painter.Box(track, kWhite.WithAlpha(0.22f), Image::kRound);
  painter.Box({track.X, track.Y, knob.x - track.X, track.Height}, accent, Image::kRound);
  if (IsPressed() || IsHovered()) {
    const float halo = kKnobSize + (IsPressed() ? 18.f : 12.f);
    painter.Box(Rect::Around(knob, Vec2(halo)), accent.WithAlpha(0.25f), Image::kRound);
  }
  painter.Box(Rect::Around(knob, Vec2(kKnobSize)), kWhite, Image::kRound);
}

}  // namespace Engine

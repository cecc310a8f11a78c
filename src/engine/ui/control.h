#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/services/text.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

class Label;
struct InputEvent;

struct PointerEvent {
  int Pointer = 0;
  Vec2 Position{0};  // Pixels.
  Vec2 Start{0};     // Where the press began.
};

// A widget that pointers reach: over its own rectangle, or over a descendant that catches them. Where a
// step answers true or false, it is offered from the innermost control outward until one takes it.
class Control : public Widget {
 public:
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  // Asked of every enclosing control before a press; true keeps the press from those inside.
  virtual bool SwallowsPress() { return false; }
  virtual bool OnPointerDown(const PointerEvent&) { return false; }
  // `clicked`: released over this control, and no other control took the press as a drag.
  virtual void OnPointerUp(const PointerEvent&, bool /*clicked*/) {}
  virtual bool OnBeginDrag(const PointerEvent&) { return false; }
  virtual void OnDrag(const PointerEvent&) {}
  // For the control under a drag that is let go; it comes before the dragged one's OnEndDrag.
  virtual bool OnDrop(const PointerEvent&) { return false; }
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual bool OnWheel(float /*steps*/) { return false; }

 protected:
  void OnAttach() override;
};

// A control that a player operates. It shows hover and press as a sheen over its object's image.
class Selectable : public Control {
 public:
  static constexpr float kDisabledAlpha = 0.4f;

  // What it is called; failing that its caption, and failing that its object, gives the name.
  Text Name;
  Ref<Label> Caption;

  std::string EnglishName() const;
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);

  // The nearest control in that direction that could be pressed now.
  Selectable* FindAbove() const { return FindNeighbour(1); }
  Selectable* FindBelow() const { return FindNeighbour(-1); }

  // While it is the selected control it is offered keys and text; true keeps them from the game.
  virtual bool OnKeyboard(const InputEvent& event);
  virtual void OnSelect() {}
  virtual void OnDeselect() {}

  void OnPointerEnter() override { hovered_ = true; }
  void OnPointerExit() override { hovered_ = false; }
  bool OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event, bool clicked) override;
  void Draw(Painter& painter) override;

 protected:
  virtual void OnClick() {}
  void OnDisable() override { hovered_ = pressed_ = false; }
  bool IsHovered() const { return hovered_ && interactable_; }
  bool IsPressed() const { return pressed_ && interactable_; }
  bool IsSelected() const;

 private:
  Selectable* FindNeighbour(float direction) const;

  bool interactable_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
};

class Button final : public Selectable {
 public:
  Event<> Clicked;

  // Sounds and acts as a click does.
  void Press();
  bool OnKeyboard(const InputEvent& event) override;

 private:
  void OnClick() override { Press(); }
};

class Toggle final : public Selectable {
 public:
  // Raised by the player's presses, not by SetOn().
  Event<> TurnedOn, TurnedOff;
  // Active in the one state and not in the other.
  Ref<Object> OnMark, OffMark;

  bool IsOn() const { return on_; }
  void SetOn(bool on);

 private:
  void OnClick() override;

  bool on_ = false;
};

class Slider final : public Selectable {
 public:
  Slider(float min, float max) : Min(min), Max(max), value_(min) {}

  float Min, Max;
  // Raised as the player moves it, not by SetValue().
  Event<float> Changed;
  Event<> Released;

  float Value() const { return value_; }
  void SetValue(float value);

  bool OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event, bool clicked) override;
  bool OnBeginDrag(const PointerEvent&) override { return IsInteractable(); }
  void OnDrag(const PointerEvent& event) override;
  void Draw(Painter& painter) override;

 private:
  Rect Track() const;

  float value_;
};

// Answers the device's back key when it is the frontmost one that takes input. One without listeners
// keeps the key from everything behind it.
class BackKey final : public Widget {
 public:
  Event<> Pressed;
};

}  // namespace Engine

#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/service.h"
#include "engine/ui/control.h"

namespace Engine {

// Delivers pointers and keys to the interface, ahead of the game.
class EventSystem : public Service<EventSystem> {
 public:
  // True when the event belongs to the interface.
  bool Handle(const InputEvent& event);
  // Follows what moves under a resting mouse, and lets go of a selected control that has gone.
  void Update(bool isSeen);

  // The control that has the keyboard.
  Selectable* Selected() const { return selected_; }
  void Select(Selectable* control);
  // Where the pointer that acted last is, in pixels.
  Vec2 PointerPosition() const { return pointerPosition_; }

  // The frontmost rectangle that catches a pointer there, out of the result of Canvas::LayOut().
  static RectTransform* HitTest(Vec2 point, std::span<RectTransform* const> layout);
  // Those that a press on the middle of their visible part would reach, from back to front.
  static std::vector<Selectable*> PressableControls();

 private:
  struct Press {
    PointerEvent event;
    std::vector<Ref<Control>> chain;
    Ref<Control> pressed, dragged;
    bool dragBegan = false;
  };

  static std::vector<Ref<Control>> ChainFrom(RectTransform* hit);
  bool PointerDown(const InputEvent& event);
  void PointerMove(const InputEvent& event);
  void PointerUp(const InputEvent& event, bool cancelled);
  void Hover(const std::vector<Ref<Control>>& chain);
  static void PressBackKey();

  std::map<int, Press> presses_;
  std::vector<Ref<Control>> hovered_;
  std::optional<Vec2> mouse_;
  bool mouseMoved_ = false;
  Vec2 pointerPosition_{0};
  Ref<Selectable> selected_;
  bool hasSelection_ = false;  // Stays true when the selected control is destroyed.
};

}  // namespace Engine

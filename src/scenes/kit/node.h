#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/orientation_detector.h"
#include "scenes/kit/style.h"

namespace Brevmoor::Common {

// A call of a component's method that does nothing once the component has gone.
template <class T, class Method, class... Args>
Engine::Action Call(T& target, Method method, Args... args) {
  return [ref = Engine::Ref<T>(target), method, args...] {
    if (ref) ((*ref).*method)(args...);
  };
}

enum class Motion { None, Fade, Rise, Drop };

// A hand on one interface object while a scene is being built, so that a screen reads as its picture:
//
//   ui.View("VelkosMenus", "Pause", [&](Node page) {
//     Node menu = page.Menu(Term{"menu.paused"});
//     menu.Primary(Term{"menu.resume"}, "play_arrow").Calls(pause, &Pause::Resume).OnBackKeyToo();
//     menu.Button(Term{"menu.restart"}, "replay").Calls(pause, &Pause::Restart);
//   });
//
// Operations that make something answer with the new child; the others answer with this node. A new
// child fills its parent unless the parent is a row or a column, or the child is placed.
class Node {
 public:
  using Build = std::function<void(Node)>;

  explicit Node(Engine::Object& object, Engine::UiOrientation layout = {});
  // A new canvas under `parent`; a higher order is in front.
  static Node Canvas(Engine::Object& parent, std::string name, int order);

  Engine::Object& Object() const { return *object_; }
  Engine::RectTransform& Area() const { return Engine::RectTransform::Of(*object_); }
  // The component of that kind on this object.
  template <class T>
  T& As() const {
    return *Engine::Ref<T>(object_->Get<T>());
  }
  template <class T>
  operator Engine::Ref<T>() const {
    return As<T>();
  }
  operator Engine::Ref<Engine::Object>() const { return object_; }

  bool IsPortrait() const { return layout_ != Engine::UiOrientation::Landscape; }
  template <class T>
  T Pick(T portrait, T landscape) const {
    return IsPortrait() ? portrait : landscape;
  }

  // Views and layouts.

  // A hidden view. `build` runs twice, for the portrait and the landscape page, each kept in the safe area.
  Node View(std::string_view category, std::string_view name, const Build& build,
            Motion motion = Motion::Rise) const;
  // A hidden view that covers the whole screen and is the same in both layouts; fill it yourself.
  Node PlainView(std::string_view category, std::string_view name, Motion motion = Motion::Fade) const;
  // The two pages of View(), under any node.
  Node BothLayouts(const Build& build) const;

  // Containers.

  Node Group(std::string name = "Group") const;
  Node Row(float gap = Style::kGap) const;
  Node Column(float gap = Style::kGap) const;
  // A translucent, rounded, padded column.
  Node Panel(float gap = Style::kGap) const;
  // A scrolling column that takes the room left in its stack. Answers with the column.
  Node Scroll(float gap = Style::kGap) const;
  // In a stack: a fixed distance, or a share of the room left.
  Node Space(float length) const;
  Node Spring(float flex = 1) const;
  // A whole page: a bar with the title and, given a call, "Back" (also on the back key). Answers with
  // the column under the bar, which reaches to the bottom margin and is at most `width` wide.
  Node Page(Engine::Text title, Engine::Action back, float width) const;
  // A Page() whose column is as wide as a menu and centres what it holds.
  Node Menu(Engine::Text title, Engine::Action back = {}) const;

  // Texts and pictures.

  Node Label(Engine::Text text, const Style::TextLook& look = Style::kBody) const;
  Node Icon(std::string name, float size = 28, Engine::Paint ink = Style::kInk) const;
  Node Picture(Engine::Sprite sprite, float size) const;
  Node Box(Engine::Paint fill, float radius = 0) const;

  // Controls. Icons are Material icons' names. Buttons share a row evenly.

  Node Button(Engine::Text caption, std::string icon = {}) const;
  // The one main action of a screen.
  Node Primary(Engine::Text caption, std::string icon = {}) const;
  // An action that destroys something.
  Node Warning(Engine::Text caption, std::string icon = {}) const;
  // A small button as wide as its caption.
  Node Chip(Engine::Text caption) const;
  // A tall button with one line that says what it is.
  Node Choice(Engine::Text caption, Engine::Text description, std::string icon) const;
  Node IconButton(Engine::Text name, std::string icon) const;
  // A round toggle that shows one of two icons.
  Node IconToggle(Engine::Text name, std::string onIcon, std::string offIcon) const;
  // A captioned row with a switch; answers with the toggle.
  Node Switch(Engine::Text caption) const;
  // A captioned row; answers with the slider.
  Node Slider(Engine::Text caption, std::string icon, float min, float max) const;
  Node Field(Engine::Text placeholder) const;

  // Size and place.

  Node Size(float width, float height) const { return Width(width).Height(height); }
  Node Width(float width) const;
  Node Height(float height) const;
  Node MaxWidth(float width) const;
  Node Flex(float share = 1) const;
  // Stands at a point of its parent, `margin` inside that point's edges (along an axis on which the point
  // is in the middle, the margin is a shift right or up). It is as large as it prefers or was told.
  Node At(Engine::Vec2 point, Engine::Vec2 margin = {0, 0}) const;
  // Covers the part of its parent between two fractions.
  Node Anchors(Engine::Vec2 min, Engine::Vec2 max) const;
  Node Inset(float left, float top, float right, float bottom) const;
  Node Inset(float all) const { return Inset(all, all, all, all); }
  // For rows and columns.
  Node Padding(float horizontal, float vertical) const;
  Node Along(Engine::Align align) const;
  Node Across(Engine::Align align) const;

  // Details.

  Node Named(std::string name) const;
  Node Active(bool active) const;
  // Destroys its children, for a part of a screen that is built again and again.
  Node Clear() const;
  // Puts a box behind whatever this node holds, or changes the one that is there.
  Node Fill(Engine::Paint fill, float radius = Style::kRadius) const;
  // The opaque, finely rimmed box of whatever floats over a screen.
  Node Card(float radius = 32) const;
  // Keeps pointers and the back key from everything behind it.
  Node Blocks() const;
  // For labels.
  Node Aligned(Engine::Align align) const;
  Node Ink(Engine::Paint ink) const;
  Node FontSize(float size) const;
  Node OneLine() const;

  // Wiring.

  // What a button does.
  Node Calls(Engine::Action action) const;
  template <class T, class Method, class... Args>
  Node Calls(T& target, Method method, Args... args) const {
    return Calls(Call(target, method, args...));
  }
  // The back key presses this button.
  Node OnBackKeyToo() const;
  // The back key makes this call while the node is the frontmost that answers it.
  Node OnBackKey(Engine::Action action) const;
  // A control's caption.
  Node Caption() const;
  // Stores the fitting component in this layout's member of a portrait and landscape pair.
  template <class Pair>
  Node Into(Pair& pair) const {
    Assign(IsPortrait() ? pair.Portrait : pair.Landscape);
    return *this;
  }
  template <class T>
  Node Assign(Engine::Ref<T>& ref) const {
    ref = this->operator Engine::Ref<T>();
    return *this;
  }

 private:
  Node Child(std::string name) const;
  Node Stacked(std::string name, bool vertical, float gap) const;
  bool IsStack(bool vertical) const;
  bool IsInStack(bool vertical) const;
  Node Control(std::string name, Engine::Paint fill, float radius) const;
  Node Captioned(Engine::Text caption, std::string icon, Engine::Paint fill, Engine::Paint ink) const;

  Engine::Object* object_;
  Engine::UiOrientation layout_;
};

}  // namespace Brevmoor::Common

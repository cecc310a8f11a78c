#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace Engine {

// One immediate-mode window over the picture: it is on screen in the frames in which it is described.
// Only a debug build has this service.
class DebugGui : public Service<DebugGui> {
 public:
  struct Label {
    const char* Text;
    const char* Hint;
  };

  virtual ~DebugGui() = default;

  // `place` is in pixels, and follows the window as it is dragged by its title bar.
  virtual void BeginWindow(const char* title, Rect& place) = 0;
  virtual void EndWindow() = 0;

  // A scrolling list that fills the window but for one row of tools.
  virtual void BeginList() = 0;
  virtual void Line(const std::string& text, Color color) = 0;
  // Also true while the lines do not fill the list.
  virtual bool IsListAtEnd() = 0;
  virtual void ScrollListToEnd() = 0;
  virtual void EndList() = 0;

  // The tools stand side by side. A button tells whether it was pressed.
  virtual bool Button(const Label& label) = 0;
  virtual void Toggle(const Label& label, bool& on) = 0;
};

}  // namespace Engine

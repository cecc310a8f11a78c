#pragma once

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace Engine {

enum class UiOrientation { Unknown = 0, Portrait = 1, Landscape = 2 };

// Knows which of its two layouts the interface is in.
class OrientationDetector : public Service<OrientationDetector> {
 public:
  Event<UiOrientation> Changed;

  UiOrientation Current() const { return current_; }
  void Set(UiOrientation orientation) {
    if (std::exchange(current_, orientation) != orientation) Changed.Invoke(orientation);
  }

 private:
  UiOrientation current_ = UiOrientation::Unknown;
};

}  // namespace Engine

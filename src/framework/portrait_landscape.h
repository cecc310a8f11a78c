#pragma once

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace Brevmoor::Common {

// Every screen exists once for each layout. A pair holds the two copies of one of its parts.
template <class T>
struct PortraitLandscapePair {
  Engine::Ref<T> Portrait, Landscape;

  void ForEach(auto&& change) const {
    if (Portrait) change(*Portrait);
    if (Landscape) change(*Landscape);
  }
};

struct PortraitLandscapeTextsList : PortraitLandscapePair<Engine::Label> {
  void SetText(const Engine::Text& text) const {
    ForEach([&](Engine::Label& label) { label.SetText(text); });
  }
};

using PortraitLandscapeRectTransformsList = PortraitLandscapePair<Engine::RectTransform>;
using PortraitLandscapeSlidersList = PortraitLandscapePair<Engine::Slider>;
using PortraitLandscapeUITogglesList = PortraitLandscapePair<Engine::Toggle>;

struct PortraitLandscapeRectTransform {
  Engine::Ref<Engine::RectTransform> portrait, landscape;
};

}  // namespace Brevmoor::Common

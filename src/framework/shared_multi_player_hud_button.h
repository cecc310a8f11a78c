#pragma once

#include "engine/ui/image.h"

namespace Brevmoor::Common {

// The base of the two-player overlay's buttons. Each frame starts from the normal colour, and a derived
// button then puts on whichever one it needs.
class SharedMultiPlayerHUDButton : public Engine::Component {
 public:
  Engine::Color NormalColor, HoverColor, SelectedColor;

  void CheckInput() {}

 protected:
  void OnCreate() override { image = Owner().Get<Engine::Image>(); }
  void OnFrame() override { image->Fill = NormalColor; }

  Engine::Ref<Engine::Image> image;
};

}  // namespace Brevmoor::Common

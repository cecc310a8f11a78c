#pragma once

#include "engine/ui/image.h"

// Things that scene data may name, and that have no behaviour.
namespace Brevmoor::Common {

class GameViewResolution {};
class SharedDeleteIfDesktop final : public Engine::Component {};
class SharedMultiMouseSystem final : public Engine::Component {};
class SharedScratch final : public Engine::Component {};

class SharedScrollViewSwitchMasks final : public Engine::Component {
 public:
  Engine::Sprite FadedTop, FadedTopBottom, FadedBottom;

  void SwitchMasksOnValueChange(Engine::Vec2 /*val*/) {}
};

}  // namespace Brevmoor::Common

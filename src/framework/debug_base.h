#pragma once

#include "engine/core/component.h"

namespace Brevmoor::Common {

// The base of the debug hooks. Scenes may bind all three; in the product they do nothing here.
class DebugBase : public Engine::Component {
 public:
  virtual void ResetForTesting() {}
  void ResetAllSettings() {}
  void SwitchUiOrientation() {}

 protected:
  DebugBase() = default;
};

}  // namespace Brevmoor::Common

#pragma once

#include "engine/core/component.h"

namespace Brevmoor::Common {

// Keeps its object drifting from one random rotation to the next.
class RandomRotateOvertime final : public Engine::Component {
 private:
  void OnFirstFrame() override;
  Engine::Routine KeepTurning();
};

// Keeps its object facing the way the main camera faces.
class BillBoard final : public Engine::Component {
 private:
  void OnFrame() override;
};

}  // namespace Brevmoor::Common

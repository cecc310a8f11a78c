#pragma once

#include "engine/core/global.h"
#include "engine/core/object.h"
#include "engine/core/variable.h"

namespace Brevmoor::Common {

// The hidden developer mode, toggled by pressing one element often enough.
class DevMode : public Engine::Component {
 public:
  Engine::Variable<bool> isDevMode;
  Engine::Event<> onEnterDevMode, onExitDevMode;

  // A setting of the deployment.
  static int NUM_REQUIRED_PRESSES();

  // Presses count together on all components, however slowly they come.
  void Clicked();
  void InvokeIfDevMode();

 private:
  static inline Engine::Global<int> numPresses;
};

class SetDevModeToFalse : public Engine::Component {
 public:
  Engine::Variable<bool> isDevMode;

 protected:
  void OnCreate() override;
};

// Marks an object that no player should meet.
class DisableIfNotEditor final : public Engine::Component {
 private:
  void OnCreate() override { Owner().SetActive(false); }
};

}  // namespace Brevmoor::Common

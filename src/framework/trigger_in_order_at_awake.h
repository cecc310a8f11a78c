#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Brevmoor::Common {

// How a scene orders its start-up steps. Put it after the components that it calls.
class TriggerInOrderAtAwake final : public Engine::Component {
 public:
  Engine::Event<> actions;

 private:
  void OnCreate() override { actions.Invoke(); }
};

}  // namespace Brevmoor::Common

/*
 * Counts presses that all components share and, when the required number is reached, flips the
 * stored mode and invokes the event for the new state.
 */
#include "framework/dev_mode.h"

#include "engine/core/log.h"
#include "engine/services/audio.h"
#include "engine/services/deployment.h"

namespace Brevmoor::Common {

using namespace Engine;

int DevMode::NUM_REQUIRED_PRESSES() { return Deployment::Get().DevModePresses; }

void DevMode::Clicked() {
  if (++*numPresses != NUM_REQUIRED_PRESSES()) return;
  const bool entering = !isDevMode.Value();
  isDevMode.Set(entering);
  // The lines mean nothing to a player who reads the log.
  Log::Info(entering ? "b_5.9!*z" : "m*q.!px_N");
  Audio::Get().PlaySound("Selected");
  (entering ? onEnterDevMode : onExitDevMode).Invoke();
  // Starting again from 0 makes the way back need the full number of presses too.
  numPresses = 0;
}

void DevMode::InvokeIfDevMode() {
  if (isDevMode.Value()) onEnterDevMode.Invoke();
}

void SetDevModeToFalse::OnCreate() {
  isDevMode.Set(false);
  Destroy();
}

}  // namespace Brevmoor::Common

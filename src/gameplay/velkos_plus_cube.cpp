/*
 * Pulses the cube by the shared timer's time while ShouldPulse() holds.
 */
#include "gameplay/velkos_plus_cube.h"

#include "framework/timer.h"

namespace Brevmoor::Velkos {

void VelkosPlusCube::OnFrame() {
  if (ShouldPulse()) Pulse(Common::Timer::Instance->Time());
}

}  // namespace Brevmoor::Velkos

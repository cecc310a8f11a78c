/*
 * Gates button actions by the lockdown: a press either runs at once or is lost, with nothing
 * queued for later.
 */
#include "framework/systems_with_ui_base.h"

#include "framework/orientation_system.h"

namespace Brevmoor::Common {

void SystemsWithUIBase::IfNotLockedDownLockdownAndDo(const ButtonMethod& b) {
  IfNotLockedDownDontLockdownAndDo(b);
}

void SystemsWithUIBase::IfNotLockedDownDontLockdownAndDo(const ButtonMethod& b) {
  if (OrientationSystem::Instance->NotInLockdown()) b();
}

void SystemsWithUIBase::Do_BackButton_PressIfOK() {
  // Go_Back is virtual, so a screen's own override runs here.
  IfNotLockedDownLockdownAndDo([this] { Go_Back(); });
}

}  // namespace Brevmoor::Common

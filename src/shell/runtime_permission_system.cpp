#include "shell/runtime_permission_system.h"

#include "engine/core/log.h"

namespace Brevmoor::Common {

using namespace Engine;

bool RuntimePermissionSystem::HasPermissions() {
  const auto bothAre = [](Permission state) {
    return System::Get().CheckPermission(kReadStorage) == state &&
           System::Get().CheckPermission(kWriteStorage) == state;
  };
  if (bothAre(Permission::Granted)) return true;

  if (bothAre(Permission::ShouldAsk)) {
    Show2ButtonPopup(permissionAskText, okay, cancel, ADD_HIDE,
                     [this] { TriggerReadWritePermissionAcquisition(); });
  } else {
    ShowDisabledPopup();
  }
  return false;
}

void RuntimePermissionSystem::TriggerReadWritePermissionAcquisition() {
  Log::Info(" In TriggerReadWritePermissionAcquisition.");
  Start(RequestBoth());
}

Routine RuntimePermissionSystem::RequestBoth() {
  if (!Request(kReadStorage)) co_return;
  co_await Seconds{1};
  if (Request(kWriteStorage)) PostPermissionAcquisitionAction->Invoke();
}

bool RuntimePermissionSystem::Request(const char* permission) {
  permissionResult = System::Get().RequestPermission(permission);
  if (*permissionResult == Permission::Denied) ShowDisabledPopup();
  return *permissionResult == Permission::Granted;
}

}  // namespace Brevmoor::Common

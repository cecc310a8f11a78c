#pragma once

#include "engine/core/global.h"
#include "engine/services/system.h"
#include "framework/systems_with_button_popups.h"

namespace Brevmoor::Common {

// Gets the permission to use the device's storage, which sharing a picture needs.
class RuntimePermissionSystem : public SystemsWith2ButtonPopups {
 public:
  static constexpr const char* kReadStorage = "android.permission.READ_EXTERNAL_STORAGE";
  static constexpr const char* kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

  static inline Engine::Ref<RuntimePermissionSystem> Instance;
  // Raised when a request has ended with both permissions granted.
  static inline Engine::Global<Engine::Event<>> PostPermissionAcquisitionAction;
  static inline Engine::Global<Engine::Permission> permissionResult;

  Engine::Term permissionAskText, disabledText, okay, cancel;

  // When the answer is no, it also asks for them or explains that it cannot.
  bool HasPermissions();
  void TriggerReadWritePermissionAcquisition();

 private:
  void OnCreate() override { Instance = this; }
  Engine::Routine RequestBoth();
  bool Request(const char* permission);
  void ShowDisabledPopup() { Show1ButtonPopup(disabledText, okay); }
};

}  // namespace Brevmoor::Common

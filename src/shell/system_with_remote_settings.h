#pragma once

#include "engine/core/global.h"
#include "engine/services/remote_config.h"
#include "framework/systems_with_button_popups.h"

namespace Brevmoor::Common {

// A system that reads the remote configuration when the app starts.
class SystemWithRemoteSettings : public Engine::Component {
 public:
  Engine::Term _notOnlineMsg, _ok;
  PopUpsSystemVariable _popUpsSystemSO;

  virtual void Initialize() {}
  void ShowNotOnlineMsg() { ShowNotice(_notOnlineMsg); }

 protected:
  // The completion runs once, for the next answer that comes, whoever asked for it.
  void Fetch(std::function<void(Engine::ConfigOrigin)> completion);
  void RemoveFromFetchCompleted();
  void ShowNotice(const Engine::Term& message);
};

class IsInMaintenanceSettings;
using IsInMaintenanceSettingsVariable = Engine::Variable<Engine::Ref<IsInMaintenanceSettings>>;
using IsInMaintenanceSettingsReference = IsInMaintenanceSettingsVariable;
using IsInMaintenanceSettingsEvent = IsInMaintenanceSettingsVariable::ChangeEvent;

// Tells the player when the service is in maintenance or out of reach. The app goes on either way.
class IsInMaintenanceSettings : public SystemWithRemoteSettings {
 public:
  static constexpr const char* IS_IN_MAINTENANCE = "IsInMaintenance";

  static bool isInMaintenance() { return _isInMaintenance; }

  Engine::Term _isInMaintenanceMsg;
  IsInMaintenanceSettingsReference _isInMaintenanceSettingsSO;

  void Initialize() override { _isInMaintenanceSettingsSO.Set(this); }
  void Fetch_IsInMaintenance();

 private:
  static inline Engine::Global<bool> _isInMaintenance;

  void FetchCompleted(Engine::ConfigOrigin origin);
};

}  // namespace Brevmoor::Common

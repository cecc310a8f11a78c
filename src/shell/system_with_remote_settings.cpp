#include "shell/system_with_remote_settings.h"

#include <fmt/core.h>

#include "engine/core/log.h"

namespace Brevmoor::Common {

using namespace Engine;

void SystemWithRemoteSettings::Fetch(std::function<void(ConfigOrigin)> completion) {
  RemoteConfig::Get().FetchCompleted.Add(*this, [this, completion](ConfigOrigin origin) {
    RemoveFromFetchCompleted();
    completion(origin);
  });
  RemoteConfig::Get().Fetch();
}

void SystemWithRemoteSettings::RemoveFromFetchCompleted() {
  RemoteConfig::Get().FetchCompleted.RemoveAllOf(*this);
}

void SystemWithRemoteSettings::ShowNotice(const Term& message) {
  _popUpsSystemSO.Value()->Show1ButtonPopup(message, _ok);
}

void IsInMaintenanceSettings::Fetch_IsInMaintenance() {
  _isInMaintenance = false;
  Fetch([this](ConfigOrigin origin) { FetchCompleted(origin); });
}

void IsInMaintenanceSettings::FetchCompleted(ConfigOrigin origin) {
  if (origin != ConfigOrigin::Remote) return ShowNotOnlineMsg();

  _isInMaintenance = RemoteConfig::Get().GetBool(IS_IN_MAINTENANCE);
  Log::Info(fmt::format("IsInMaintenance: {}", isInMaintenance()));
  if (isInMaintenance()) ShowNotice(_isInMaintenanceMsg);
}

}  // namespace Brevmoor::Common

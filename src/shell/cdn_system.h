#pragma once

#include "shell/system_with_remote_settings.h"

namespace Brevmoor::Common {

class CdnSystemBase;
using CdnSystemBaseVariable = Engine::Variable<Engine::Ref<CdnSystemBase>>;
using CdnSystemBaseReference = CdnSystemBaseVariable;
using CdnSystemBaseEvent = CdnSystemBaseVariable::ChangeEvent;

// Content delivery: learns from the remote configuration where the contents are, and signs the address
// of every download.
class CdnSystemBase : public SystemWithRemoteSettings {
 public:
  static constexpr const char* CONTENT_ROOT = "ContentRoot";
  static constexpr const char* CONTENT_ROOT_TOKEN = "<#>";

  CdnSystemBaseVariable _cdnSystemSO;

  void Initialize() override;

 protected:
  CdnSystemBase() = default;

  static inline Engine::Global<std::string> securityKey;  // Never to be logged.

 private:
  void FirstFetchCompleted(Engine::ConfigOrigin origin);
  // Empty for a remote address that cannot be signed, which refuses its load.
  std::string SignAddress(const std::string& internalId) const;

  std::string contentRoot;
};

}  // namespace Brevmoor::Common

namespace Brevmoor::VelkosPlus {

// Signs with the deployment's key.
class VelkosPlusCdnSystem final : public Common::CdnSystemBase {
 public:
  void Initialize() override;
};

}  // namespace Brevmoor::VelkosPlus

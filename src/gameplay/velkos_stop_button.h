#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Brevmoor::Velkos {

// Ends whatever game there is, in any state. It is created after camera one.
class VelkosStopButton final : public Engine::Component {
 public:
  static inline Engine::Ref<VelkosStopButton> Instance;

  void Do_StopTypeButton_Press_Common();

 private:
  void OnCreate() override;
  void RestoreSinglePlayerCameras() const;

  Engine::Vec3 cameraOneHome_{0};  // Where the scene put it in its rig; a split screen moves it closer.
};

}  // namespace Brevmoor::Velkos

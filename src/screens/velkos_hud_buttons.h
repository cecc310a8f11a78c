#pragma once

#include "framework/shared_multi_player_hud_button.h"

namespace Brevmoor::Velkos {

// The buttons over a split screen.
class VelkosMultiPlayerHUDButton : public Common::SharedMultiPlayerHUDButton {};

class VelkosMultiPlayerHUDPauseButton final : public VelkosMultiPlayerHUDButton {};

class VelkosMultiPlayerHUDResetCameraButton final : public VelkosMultiPlayerHUDButton {
 public:
  int CamNum = 1;  // The player whose camera it stands for.
};

class VelkosMultiInputUIButtons final : public Engine::Component {
 public:
  // Both players share one pause, so neither has anything of their own to cancel.
  void CancelButtonPressed() {}
};

}  // namespace Brevmoor::Velkos

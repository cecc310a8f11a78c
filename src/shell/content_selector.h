#pragma once

#include "engine/core/component.h"
#include "framework/portrait_landscape.h"

namespace Brevmoor::Common {

// The music of the home screen, and its toggle.
class ContentSelector : public Engine::Component {
 public:
  static constexpr const char* PLAY_BGM = "PGSBGM";
  static constexpr const char* BGM_PLAYLIST = "SelectorBGM";

  static inline Engine::Ref<ContentSelector> Instance;

  PortraitLandscapeUITogglesList PlayBgmToggle;

  // Brings the music and the toggles in line with the setting, whenever the selector comes up.
  void CheckAndToggleOnOffBgm();
  void SavePrefAndTurnOnBgm() { SavePrefAndApply(true); }
  void SavePrefAndTurnOffBgm() { SavePrefAndApply(false); }

  static void EnableOrientationLockdownAutoUnlock();

 private:
  void OnCreate() override;
  void SavePrefAndApply(bool play);
  void TurnOnBgm();
  void TurnOffBgm();

  bool PlayBgm = true;
  bool wasShown = false;  // Until then the toggles do not show the setting, so they must not change it.
};

}  // namespace Brevmoor::Common

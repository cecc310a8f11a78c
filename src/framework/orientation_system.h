#pragma once

#include <string>

#include "engine/services/screen.h"
#include "engine/ui/orientation_detector.h"
#include "framework/systems_with_button_popups.h"

namespace Engine {
class Image;
}

namespace Brevmoor::Common {

// The fixed modes have the numbers of their layouts, and those numbers are what is stored.
enum class SwitchMode { PortraitAndLandscape = 0, PortraitOnly = 1, LandscapeOnly = 2 };

// The one authority on orientation: it asks the player once, keeps the layout and the screen in step, and
// then loads the next scene. It also holds the lockdown, which keeps buttons and popups back at the start.
class OrientationSystem final : public SystemsWith3ButtonPopups {
 public:
  using SwitchMode = Common::SwitchMode;

  static constexpr const char* SELECTED_ORIENTATION_PREF = "KLDfMjKeVnZq";
  // Seconds.
  static constexpr float MODE_SWITCH_WAIT_DURATION = 0.5f;
  static constexpr float CHANGE_WAIT_DURATION = 0.5f;
  static constexpr float MODE_SWITCH_AND_CHANGE_WAIT_DURATION =
      MODE_SWITCH_WAIT_DURATION + CHANGE_WAIT_DURATION;
  static constexpr float LOCKDOWN_TIME_LIMIT = 5;

  static inline Engine::Ref<OrientationSystem> Instance;

  bool checkSettingsAtAwake = false;
  bool notInLockdown = false;
  Engine::Term popUpHeader, popUpMsg, portrait, landscape, accept;
  Engine::Ref<Engine::Image> okayToSwitchIndicator;  // May be left empty.
  Engine::Color okayToSwitchColor{0, 0, 1, 1};
  Engine::Color notOkayToSwitchColor{1, 0, 0, 1};
  std::string _nextSceneName;
  Engine::Event<> settingSelected;

  SwitchMode SelectedSwitchMode = SwitchMode::PortraitAndLandscape;  // The player's choice.
  SwitchMode CurrentSwitchMode = SwitchMode::PortraitOnly;  // A two-player game overrides the choice.
  Engine::UiOrientation currentUiOrientation = Engine::UiOrientation::Unknown;

  void Initialize();
  // Applies the stored choice or asks for one, and then loads the next scene.
  void CheckSettings();

  bool IsPortrait() const { return currentUiOrientation == Engine::UiOrientation::Portrait; }
  bool IsLandscape() const { return currentUiOrientation == Engine::UiOrientation::Landscape; }
  void SetMode(SwitchMode mode);
  void SwitchBackToSelectedSwitchMode();
  void SetModeToPortraitAndLandscapeAfterWait();
  void SetModeToPortraitAndLandscape() { CurrentSwitchMode = SwitchMode::PortraitAndLandscape; }
  void ToggleOrientation();
  void DoOrientationToggle();
  // Changes and stores the choice alone; SwitchBackToSelectedSwitchMode() brings it into force.
  void ToggleSelectedSwitchMode();

  bool IsInLockdown() const { return !notInLockdown; }
  bool NotInLockdown() const { return notInLockdown; }
  // A lockdown that has been left is never entered again.
  void EnterLockdown() {}
  void EnableLockdownAutoUnlock();
  void DisableLockdownAutoUnlock() { lockdownAutoUnlock = false; }
  void ExitLockdown();
  void DoExitLockdown();

 private:
  void OnFrame() override;

  Engine::Routine InitializeRoutine();
  Engine::Routine SettingsRoutine();
  void ShowChoicePopup(SwitchMode shown);
  void TryOut(SwitchMode mode);
  void MarkSettingSelected();
  void SetUiOrientation(Engine::UiOrientation orientation);
  void SetIndicator(Engine::Color color);
  void CountLockdown();
  void FindCandidate();
  void FollowCandidate();

  bool orientationSettingSelected = false;
  bool lockdownAutoUnlock = false;
  float lockdownTime = 0;  // Seconds.
  Engine::UiOrientation possibleNextUiOrientation = Engine::UiOrientation::Unknown;
  Engine::ScreenOrientation currentScreenOrientation = Engine::ScreenOrientation::Unknown;
  Engine::ScreenOrientation possibleNextScreenOrientation = Engine::ScreenOrientation::Unknown;
  float timeSinceLastOrientationSwitch = 0;  // Seconds for which the candidate has differed.
};

}  // namespace Brevmoor::Common

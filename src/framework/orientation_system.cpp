/*
 * Drives two linked things: the layout, announced through the detector, and the screen's rotation,
 * which follows with a delay. Setup forces portrait; then a routine reads the stored choice, or
 * repeats a popup until one is accepted, and loads the next scene. A fixed mode set through
 * SetMode() switches the layout at once, while OnFrame() derives the matching screen orientation
 * and turns to it after CHANGE_WAIT_DURATION. While a lockdown with auto-unlock is in force,
 * OnFrame() counts it down instead, and the screen stays as it is.
 */
#include "framework/orientation_system.h"

#include "engine/services/scenes.h"
#include "engine/ui/image.h"
#include "framework/settings_utils.h"
#include "shell/app_ui.h"

namespace Brevmoor::Common {

using namespace Engine;

namespace {

// The screen can stand either way up in each layout.
ScreenOrientation PortraitFor(ScreenOrientation device) {
  return device == ScreenOrientation::PortraitUpsideDown ? device : ScreenOrientation::Portrait;
}

ScreenOrientation LandscapeFor(ScreenOrientation device) {
  return device == ScreenOrientation::LandscapeRight ? device : ScreenOrientation::LandscapeLeft;
}

SwitchMode Other(SwitchMode fixed) {
  return fixed == SwitchMode::PortraitOnly ? SwitchMode::LandscapeOnly : SwitchMode::PortraitOnly;
}

}  // namespace

void OrientationSystem::Initialize() {
  Instance = this;
  Start(InitializeRoutine());
}

Routine OrientationSystem::InitializeRoutine() {
  possibleNextUiOrientation = UiOrientation::Portrait;
  // Current and candidate start equal, so FollowCandidate() has no turn pending. A device held in
  // landscape gives Portrait here.
  currentScreenOrientation = possibleNextScreenOrientation = PortraitFor(Screen::DeviceOrientation());
  Screen::SetOrientation(currentScreenOrientation);
  SelectedSwitchMode = SwitchMode::PortraitOnly;
  SetUiOrientation(UiOrientation::Portrait);
  co_await NextFrame{};
  if (checkSettingsAtAwake) CheckSettings();
}

void OrientationSystem::CheckSettings() { Start(SettingsRoutine()); }

Routine OrientationSystem::SettingsRoutine() {
  if (SettingsUtils::HasKey(SELECTED_ORIENTATION_PREF)) {
    MarkSettingSelected();
  } else {
    ShowChoicePopup(SwitchMode::PortraitOnly);
  }
  while (!orientationSettingSelected) co_await Seconds{1};

  // There is no branch for portrait, because InitializeRoutine() has already selected it.
  if (SettingsUtils::GetInt(SELECTED_ORIENTATION_PREF) == int(SwitchMode::LandscapeOnly)) {
    SelectedSwitchMode = SwitchMode::LandscapeOnly;
    SetMode(SelectedSwitchMode);
  }
  SetIndicator(notOkayToSwitchColor);
  co_await Seconds{1};

  AppUI::ShowLoading();
  Scenes::Get().Load(_nextSceneName);
}

// The popup stands in the layout on offer: its own button does nothing, and the other's tries that one.
void OrientationSystem::ShowChoicePopup(SwitchMode shown) {
  const bool inPortrait = shown == SwitchMode::PortraitOnly;
  const ButtonMethod stay;
  // Trying a layout stores nothing. From portrait, the landscape button runs
  // TryOut(LandscapeOnly), which switches, waits 0.5 s and opens this popup again with
  // LandscapeOnly as shown. Only accepting writes the preference and ends the wait in
  // SettingsRoutine().
  const ButtonMethod tryOther = [this, shown] { TryOut(Other(shown)); };
  const ButtonMethod keep = [this, shown] {
    SettingsUtils::SetInt(SELECTED_ORIENTATION_PREF, int(shown));
    MarkSettingSelected();
  };
  Show3ButtonPopup(popUpHeader, popUpMsg, portrait, landscape, accept, !inPortrait, inPortrait, ADD_HIDE,
                   inPortrait ? stay : tryOther, inPortrait ? tryOther : stay, keep, IGNORE_LOCKDOWN,
                   PORTRAIT_3_BUTTON_UNIFORM_BUTTONS_POPUP, LANDSCAPE_3_BUTTON_UNIFORM_BUTTONS_POPUP);
}

void OrientationSystem::TryOut(SwitchMode mode) {
  SetMode(mode);
  After(MODE_SWITCH_WAIT_DURATION, [this, mode] { ShowChoicePopup(mode); });
}

void OrientationSystem::MarkSettingSelected() {
  orientationSettingSelected = true;
  settingSelected.Invoke();
}

void OrientationSystem::SetMode(SwitchMode mode) {
  CurrentSwitchMode = mode;
  // PortraitAndLandscape names no single layout, so it is not cast; the present layout stays until
  // FollowCandidate() turns the screen.
  if (mode != SwitchMode::PortraitAndLandscape) SetUiOrientation(UiOrientation(mode));
}

void OrientationSystem::SwitchBackToSelectedSwitchMode() {
  if (SelectedSwitchMode != CurrentSwitchMode) SetMode(SelectedSwitchMode);
}

void OrientationSystem::SetModeToPortraitAndLandscapeAfterWait() {
  After(MODE_SWITCH_WAIT_DURATION, &OrientationSystem::SetModeToPortraitAndLandscape);
}

void OrientationSystem::ToggleOrientation() {
  After(MODE_SWITCH_WAIT_DURATION, &OrientationSystem::DoOrientationToggle);
}

void OrientationSystem::DoOrientationToggle() {
  // In the combined mode the device's position decides, so there is nothing to toggle and the
  // stored choice stays as it is.
  if (CurrentSwitchMode == SwitchMode::PortraitAndLandscape) return;
  SelectedSwitchMode = Other(CurrentSwitchMode);
  SetMode(SelectedSwitchMode);
  SettingsUtils::SetInt(SELECTED_ORIENTATION_PREF, int(SelectedSwitchMode));
}

void OrientationSystem::ToggleSelectedSwitchMode() {
  SelectedSwitchMode = Other(SelectedSwitchMode);
  SettingsUtils::SetInt(SELECTED_ORIENTATION_PREF, int(SelectedSwitchMode));
}

void OrientationSystem::SetUiOrientation(UiOrientation orientation) {
  currentUiOrientation = orientation;
  OrientationDetector::Get().Set(orientation);
}

void OrientationSystem::EnableLockdownAutoUnlock() {
  lockdownTime = 0;
  lockdownAutoUnlock = true;
}

void OrientationSystem::ExitLockdown() { After(CHANGE_WAIT_DURATION, &OrientationSystem::DoExitLockdown); }

void OrientationSystem::DoExitLockdown() {
  notInLockdown = true;
  // Time gathered before the release does not count, so a pending turn waits the full 0.5 s again.
  timeSinceLastOrientationSwitch = 0;
  SetIndicator(okayToSwitchColor);
}

void OrientationSystem::SetIndicator(Color color) {
  if (okayToSwitchIndicator) okayToSwitchIndicator->Fill = color;
}

void OrientationSystem::OnFrame() {
  if (lockdownAutoUnlock && IsInLockdown()) {
    CountLockdown();
  } else {
    FindCandidate();
    FollowCandidate();
  }
}

void OrientationSystem::CountLockdown() {
  // ExitLockdown() acts only after 0.5 s, and until then IsInLockdown() stays true. Without this
  // return, each of those frames would schedule another release.
  if (lockdownTime > LOCKDOWN_TIME_LIMIT) return;  // The release is on its way.
  lockdownTime += Time::Delta();
  if (lockdownTime > LOCKDOWN_TIME_LIMIT) ExitLockdown();
}

void OrientationSystem::FindCandidate() {
  const ScreenOrientation device = Screen::DeviceOrientation();
  // With both layouts allowed, the device is upright only if PortraitFor() hands it back
  // unchanged. PortraitUpsideDown passes; LandscapeRight becomes Portrait, differs, and so counts
  // as landscape.
  const bool upright = CurrentSwitchMode == SwitchMode::PortraitAndLandscape
                           ? device == PortraitFor(device)
                           : CurrentSwitchMode == SwitchMode::PortraitOnly;
  possibleNextUiOrientation = upright ? UiOrientation::Portrait : UiOrientation::Landscape;
  possibleNextScreenOrientation = upright ? PortraitFor(device) : LandscapeFor(device);
}

// A hand wobbles, so the screen turns only after the device has stood otherwise for a while.
void OrientationSystem::FollowCandidate() {
  if (currentScreenOrientation == ScreenOrientation::Unknown ||
      currentScreenOrientation == possibleNextScreenOrientation) {
    timeSinceLastOrientationSwitch = 0;
  } else if (timeSinceLastOrientationSwitch < CHANGE_WAIT_DURATION) {
    timeSinceLastOrientationSwitch += Time::Delta();
  } else {
    // In a fixed mode SetMode() has already written the layout and only the screen lags behind; in
    // the combined mode the layout changes here, together with the screen.
    if (CurrentSwitchMode == SwitchMode::PortraitAndLandscape)
      currentUiOrientation = possibleNextUiOrientation;
    OrientationDetector::Get().Set(possibleNextUiOrientation);
    currentScreenOrientation = possibleNextScreenOrientation;
    Screen::SetOrientation(currentScreenOrientation);
  }
}

}  // namespace Brevmoor::Common

/*
 * Brings up the interface and starts game modes from the menu buttons. OnCreate() restores the
 * sensitivities and launches Open(), which measures the screen, activates the theme and waits for
 * the audio manager and main menu before using them. Single-player buttons activate their mode
 * directly, while two-player ones first lock the screen to landscape and start after a delay; both
 * pass the same guard, so one start at a time gets through. The rest keeps the interface-sound
 * toggles in line with the app's setting, delays orientation locks and shares screenshots.
 */
#include "screens/velkos_ui.h"

#include "engine/services/screen.h"
#include "engine/services/system.h"
#include "engine/ui/game_events.h"
#include "engine/ui/theme.h"
#include "engine/ui/view.h"
#include "framework/current_content.h"
#include "framework/orientation_system.h"
#include "framework/settings_utils.h"
#include "gameplay/velkos_audio_manager.h"
#include "gameplay/velkos_game_mode_base.h"
#include "records/velkos_meta_game_system.h"
#include "screens/velkos_main_menu.h"
#include "shell/app_ui.h"
#include "shell/runtime_permission_system.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

namespace {

constexpr const char* kMouseSensitivityKey = "mSensitivity";
constexpr const char* kKeyboardSensitivityKey = "kSensitivity";
// The comparison in RequestRating() is strict, so 1000 matches are not enough and 1001 are.
constexpr float kMatchesBeforeRating = 1000;

const GameModesList& Modes() { return VelkosGame::Instance->GameModes; }

}  // namespace

void VelkosUI::OnCreate() {
  Instance = this;
  SettingsUtils::InitFloat(kMouseSensitivityKey, 1);
  SetMouseSensitivity(SettingsUtils::GetFloat(kMouseSensitivityKey));
  // A keyboard player's choice outlives the run as a pointer player's does; until there is one, the keys
  // turn at the speed that the scene starts the slider at.
  if (SettingsUtils::HasKey(kKeyboardSensitivityKey)) {
    KeyboardSensitivity_Slider = SettingsUtils::GetFloat(kKeyboardSensitivityKey);
  }
  // Also needed when nothing was stored: it works out the actual factor from whatever value the
  // slider field holds.
  SetKeyboardSensitivity(KeyboardSensitivity_Slider);
  Start(Open());
}

// Runs across frames because other components may be created later than this one. Each loop checks
// an Instance once a frame, and using it any earlier would dereference an empty reference.
Routine VelkosUI::Open() {
  co_await NextFrame{};
  Reset();
  Theme::Get().Activate(CurrentContent::Type(), CurrentContent::Name());
  co_await Seconds{1};
  while (!VelkosAudioManager::Instance) co_await NextFrame{};
  VelkosAudioManager::Instance->SetEnabled(true);
  while (!VelkosMainMenu::Instance) co_await NextFrame{};
  VelkosMainMenu::Instance->Show_All_UIViews();
}

// A 960 by 600 screen gives ratios of 0.5 and 0.5, half sizes of 480 and 300, and player midpoints
// at x = 240 and x = 720.
void VelkosUI::Reset() {
  const Vec2 size = Screen::Size();
  ScreenRatioX = size.x / MAX_SCREEN_SIZE_X_HORIZONTAL;
  ScreenRatioY = size.y / MAX_SCREEN_SIZE_Y_HORIZONTAL;
  ScreenHalfX = size.x * 0.5f;
  ScreenHalfY = size.y * 0.5f;
  ScreenMid_Player1 = size.x * 0.25f;
  ScreenMid_Player2 = 3 * ScreenMid_Player1;
}

void VelkosUI::Show_Shared_Bg() { View::Show(VELKOS_SHARED, BG); }
void VelkosUI::Hide_Shared_Bg() { View::Hide(VELKOS_SHARED, BG); }

// Two straight lines meet at 1, so the middle setting leaves input unscaled. Above it the factor
// climbs faster than below: a slider at 2 gives 2.5, and one at 0 gives 0.5, so the factor does
// not reach zero there.
void VelkosUI::SetMouseSensitivity(float slider) {
  MouseSensitivity_Slider = slider;
  MouseSensitivity_Actual = slider > 1 ? 1 + (slider - 1) * 1.5f : 1 - (1 - slider) * 0.5f;
}

void VelkosUI::SetKeyboardSensitivity(float slider) {
  KeyboardSensitivity_Slider = slider;
  KeyboardSensitivity_Actual = slider > 1 ? 5 + (slider - 1) * 7 : 1 + 3 * slider;
}

// Stores the slider positions rather than the factors, since OnCreate() passes the loaded values
// through the setters, which would otherwise scale them a second time.
void VelkosUI::SaveSensitivitySliderValues() {
  SettingsUtils::SetFloat(kKeyboardSensitivityKey, KeyboardSensitivity_Slider);
  SettingsUtils::SetFloat(kMouseSensitivityKey, MouseSensitivity_Slider);
}

void VelkosUI::DoSpPuzzleModeButtonPress() { StartMode(*Modes().SpClassicMode); }
void VelkosUI::DoSpCubeAttackModeButtonPress() { StartMode(*Modes().SpCubeAttackMode); }
void VelkosUI::DoSpStationaryCameraModeButtonPress() { StartMode(*Modes().SpStationaryMode); }
void VelkosUI::DoUpButtonPress() { StartMode(*Modes().SpARUpMode); }
void VelkosUI::DoDownButtonPress() { StartMode(*Modes().SpARDownMode); }
void VelkosUI::DoLeftButtonPress() { StartMode(*Modes().SpARLeftMode); }
void VelkosUI::DoRightButtonPress() { StartMode(*Modes().SpARRightMode); }
void VelkosUI::DoUpLeftButtonPress() { StartMode(*Modes().SpARUpLeftMode); }
void VelkosUI::DoUpRightButtonPress() { StartMode(*Modes().SpARUpRightMode); }
void VelkosUI::DoDownLeftButtonPress() { StartMode(*Modes().SpARDownLeftMode); }
void VelkosUI::DoDownRightButtonPress() { StartMode(*Modes().SpARDownRightMode); }
void VelkosUI::DoOneMinuteModeButtonPress() { StartMode(*Modes().Sp1MinuteMode); }
void VelkosUI::DoTwoMinutesModeButtonPress() { StartMode(*Modes().Sp2MinutesMode); }
void VelkosUI::DoFiveMinutesModeButtonPress() { StartMode(*Modes().Sp5MinutesMode); }
void VelkosUI::DoTenMinutesModeButtonPress() { StartMode(*Modes().Sp10MinutesMode); }
void VelkosUI::DoTwentyMatchesModeButtonPress() { StartMode(*Modes().Sp20MatchesMode); }
void VelkosUI::DoFiftyMatchesModeButtonPress() { StartMode(*Modes().Sp50MatchesMode); }
void VelkosUI::DoOneHundredMatchesModeButtonPress() { StartMode(*Modes().Sp100MatchesMode); }
void VelkosUI::DoCoOpPuzzleModeButtonPress() { StartInLandscape(&VelkosUI::StartCoOpPuzzleMode); }
void VelkosUI::DoVersusModesButtonPress() { StartInLandscape(&VelkosUI::StartVersusMode); }

// Two modes at once would fight over the cubes, and one of their blocks would be orphaned.
bool VelkosUI::CanStartMode() const { return !twoPlayerStartPending_ && !Modes().ActiveMode(); }

// The guard comes before the event, so a press that is ignored is not reported as a started game.
void VelkosUI::StartMode(Object& mode) {
  if (!CanStartMode()) return;
  SendGameStartedGameEvent();
  mode.SetActive(true);
}

void VelkosUI::StartInLandscape(void (VelkosUI::*start)()) {
  if (!CanStartMode()) return;
  // Until the delayed start runs, no mode is active yet; this flag is what makes CanStartMode()
  // refuse further presses in that interval.
  twoPlayerStartPending_ = true;
  SendGameStartedGameEvent();
  // This runs on a timer of its own, so the call returns before the orientation has been set.
  LockOrientationModeToLandscapeOnly();
  After(OrientationSystem::MODE_SWITCH_AND_CHANGE_WAIT_DURATION, [this, start] {
    // Cleared just before the start; from then on the active mode itself blocks other starts.
    twoPlayerStartPending_ = false;
    (this->*start)();
  });
}

void VelkosUI::SendGameStartedGameEvent() { GameEvents::Send("GameStarted"); }
void VelkosUI::StartCoOpPuzzleMode() { Modes().CoOpClassicMode->SetActive(true); }
void VelkosUI::StartVersusMode() { Modes().VsClassicMode->SetActive(true); }

void VelkosUI::DoStartNewButtonPress() {
  // The scale goes back to 1 before the mode is looked up, so it is reset even when no mode is
  // found and the method stops early.
  VelkosGame::Instance->ObjectsRoot->LocalScale = Vec3(1);
  VelkosGameModeBase* mode = Modes().ActiveModeWithoutPoker();
  if (!mode) return;
  // Has to come before StartNew(), while the mode still holds the game being given up.
  mode->CountAbandonedGame();
  mode->StartNew();
}

// The lock is only scheduled here; the mode changes once MODE_SWITCH_WAIT_DURATION has passed.
void VelkosUI::LockOrientationModeToLandscapeOnly() {
  After(OrientationSystem::MODE_SWITCH_WAIT_DURATION, &VelkosUI::DoLockOrientationModeToLandscapeOnly);
}

void VelkosUI::LockOrientationModeToPortraitOnly() {
  After(OrientationSystem::MODE_SWITCH_WAIT_DURATION, &VelkosUI::DoLockOrientationModeToPortraitOnly);
}

void VelkosUI::DoLockOrientationModeToLandscapeOnly() {
  OrientationSystem::Instance->SetMode(SwitchMode::LandscapeOnly);
}

void VelkosUI::DoLockOrientationModeToPortraitOnly() {
  OrientationSystem::Instance->SetMode(SwitchMode::PortraitOnly);
}

void VelkosUI::SwitchBackToSelectedSwitchMode() {
  OrientationSystem::Instance->SwitchBackToSelectedSwitchMode();
}

// Brings the toggles in line with the loaded setting without saving it back. The flag is set last,
// so if setting a toggle calls a save handler during the first run, that handler does nothing.
void VelkosUI::CheckAndToggleOnOffUISound() {
  if (AppUI::PlayUISound) {
    TurnOnUISound(AppUI::DONT_SAVE);
  } else {
    TurnOffUISound(AppUI::DONT_SAVE);
  }
  wasShown = true;
}

// Ignored until CheckAndToggleOnOffUISound() has run once, so that toggles still at their initial
// positions cannot overwrite the stored setting.
void VelkosUI::SavePrefAndTurnOnUISound() {
  if (wasShown) TurnOnUISound(AppUI::SAVE);
}

void VelkosUI::SavePrefAndTurnOffUISound() {
  if (wasShown) TurnOffUISound(AppUI::SAVE);
}

// Sets every toggle in the list, so both layouts agree, then hands the setting and the muting to
// AppUI.
void VelkosUI::TurnOnUISound(bool save) {
  UISoundToggle.ForEach([](Toggle& toggle) { toggle.SetOn(true); });
  AppUI::TurnOnUISound(save);
}

void VelkosUI::TurnOffUISound(bool save) {
  UISoundToggle.ForEach([](Toggle& toggle) { toggle.SetOn(false); });
  AppUI::TurnOffUISound(save);
}

void VelkosUI::OpenTOS() { System::Get().Open(tosUrlSO.Value()); }
void VelkosUI::OpenPrivacyPolicy() { System::Get().Open(privacyPolicyUrlSO.Value()); }

// Both conditions must hold: the system allows a request, and the total number of matches has
// passed the threshold.
void VelkosUI::RequestRating() {
  System& system = System::Get();
  if (system.CanRequestRating() && VelkosMetaGameSystem::Instance->Total.Matches > kMatchesBeforeRating) {
    system.RequestRating();
  }
}

// Without the permissions the press has no further effect here; no picture is taken and
// shareFailed is not raised.
void VelkosUI::Share() {
  if (RuntimePermissionSystem::Instance->HasPermissions()) StartDoShareScreenShot();
}

// The picture is taken after both waits, so it shows the screen as it is then, not at the press.
// The file name is fixed, so each share uses the same path. A failed save raises shareFailed
// instead of opening a file.
Routine VelkosUI::ShareScreenShot() {
  co_await EndOfFrame{};
  co_await Seconds{1};
  const std::string path = System::Get().DataFolder() + "/SSFS.png";
  if (Screen::SavePicture(path)) {
    System::Get().Open(path);
  } else {
    shareFailed.Invoke();
  }
}

}  // namespace Brevmoor::Velkos

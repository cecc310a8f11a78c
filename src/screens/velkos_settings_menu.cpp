/*
 * Runs the settings screen: it opens pages, applies options and volumes, and leads back to the
 * menu it was opened from. Button handlers go through the base class's lockdown guards; those that
 * move between pages also lock down, while option switches do not. VelkosUI holds the
 * settingsInDefaultMode flag, which the handlers clear when they leave the first page and which
 * Back reads to choose between returning to that page and closing. Options live in the game,
 * audio, orientation and leaderboard objects, so the labels are rewritten from those after each
 * change. Volumes act at once but are saved only in Close().
 */
#include "screens/velkos_settings_menu.h"

#include "achievements/leaderboards_manager.h"
#include "achievements/velkos_achievements_system.h"
#include "engine/services/audio.h"
#include "engine/ui/view.h"
#include "framework/orientation_system.h"
#include "framework/volume_settings.h"
#include "gameplay/velkos_audio_manager.h"
#include "gameplay/velkos_game.h"
#include "records/velkos_meta_game_system.h"
#include "screens/velkos_controls_menu.h"
#include "screens/velkos_hud.h"
#include "screens/velkos_language_menu.h"
#include "screens/velkos_main_menu.h"
#include "screens/velkos_pause_menu.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;
using VelkosPlus::LeaderboardsManager;

namespace {

// In seconds, the shortest gap between two sample sounds while the effects slider is dragged.
constexpr double kSecondsBetweenSamples = 0.15;

void ShowPart(std::string_view name) { View::Show(VelkosUI::VELKOS_SETTINGS, name); }
void HidePart(std::string_view name) { View::Hide(VelkosUI::VELKOS_SETTINGS, name); }

// Show_Default_UIViews() and Hide_All_UIViews() both rely on this list, so a new sub-page has to
// be added here or it would stay visible behind the first page.
void HideSubPages() {
  HidePart(VelkosSettingsMenu::DISPLAY_UI);
  HidePart(VelkosSettingsMenu::CUBE_SOUNDS);
  HidePart(VelkosUI::DATA);
}

}  // namespace

// Sliders and labels are filled in before the views appear, because volumes, options and the
// two-player state may have changed since the screen was last open.
void VelkosSettingsMenu::SettingButtonPressCommon() {
  musicVolumeSlider.ForEach([](Slider& slider) { slider.SetValue(VolumeSettings::musicVolume()); });
  soundFXVolumeSlider.ForEach([](Slider& slider) { slider.SetValue(VolumeSettings::soundVolume()); });
  WriteOptionLabels();
  Show_Default_UIViews();
}

void VelkosSettingsMenu::Show_Default_UIViews() {
  HideSubPages();
  ShowPart(VelkosUI::DEFAULT);
  ShowPart(VelkosUI::SHARED);
}

void VelkosSettingsMenu::Hide_All_UIViews() {
  HidePart(VelkosUI::DEFAULT);
  HidePart(VelkosUI::SHARED);
  HideSubPages();
}

// The value is written back to every slider in the list, so that the portrait and landscape
// layouts agree after the screen turns.
void VelkosSettingsMenu::SetMusicVolume(float volume) {
  VolumeSettings::SetMusicVolume(volume);
  musicVolumeSlider.ForEach([volume](Slider& slider) { slider.SetValue(volume); });
}

// The volume and the sliders are updated on every call; only the sample sound below is held back
// by the time limit.
void VelkosSettingsMenu::SetSoundFXVolume(float volume) {
  VolumeSettings::SetSoundVolume(volume);
  soundFXVolumeSlider.ForEach([volume](Slider& slider) { slider.SetValue(volume); });
  // Unlike the music, nothing is sounding that the player could judge the volume by.
  if (Time::Now() < nextSampleTime_) return;
  // A sample at 10.00 s sets the next time to 10.15: a call at 10.10 stays silent, and one at
  // 10.15 sounds again because the test is a strict less-than.
  nextSampleTime_ = Time::Now() + kSecondsBetweenSamples;
  Audio::Get().PlaySound("Selected");
}

void VelkosSettingsMenu::Do_DisplayUIOptionsButton_PressIfOK() { OpenSubPageIfOK(DISPLAY_UI); }
void VelkosSettingsMenu::Do_CubeSoundsButton_PressIfOK() { OpenSubPageIfOK(CUBE_SOUNDS); }
void VelkosSettingsMenu::Do_DataOptionsButton_PressIfOK() { OpenSubPageIfOK(VelkosUI::DATA); }

// The first page gives way to the sub-page, while the SHARED part stays up for both. The lambda
// copies only the view of the name, not its characters, so callers must pass strings that outlive
// it, as the constants above do.
void VelkosSettingsMenu::OpenSubPageIfOK(std::string_view page) {
  IfNotLockedDownLockdownAndDo([page] {
    VelkosUI::Instance->SetSettingsInDefaultModeToFalse();
    HidePart(VelkosUI::DEFAULT);
    ShowPart(page);
  });
}

// Leaves the whole screen without going through Close(), so neither the volumes are saved nor a
// menu shown yet. The cleared flag makes a later Back return to the first page first.
void VelkosSettingsMenu::Do_ControlsButton_PressIfOK() {
  IfNotLockedDownLockdownAndDo([this] {
    Hide_All_UIViews();
    VelkosUI::Instance->SetSettingsInDefaultModeToFalse();
    VelkosControlsMenu::Instance->Show_With_Back_Button();
  });
}

void VelkosSettingsMenu::Do_LanguageButton_PressIfOK() {
  IfNotLockedDownLockdownAndDo([this] {
    Hide_All_UIViews();
    VelkosUI::Instance->SetSettingsInDefaultModeToFalse();
    VelkosLanguageMenu::Instance->Show();
  });
}

// Back works in two steps. From a sub-page the flag is false, so the first press restores the
// first page and sets the flag; the next press finds it true and closes the screen.
void VelkosSettingsMenu::Do_BackButton_PressIfOK() {
  IfNotLockedDownLockdownAndDo([this] {
    if (VelkosUI::Instance->settingsInDefaultMode) {
      Close();
    } else {
      VelkosUI::Instance->SetSettingsInDefaultModeToTrue();
      Show_Default_UIViews();
    }
  });
}

// The one place where the volumes are stored, so every way out of the settings for good has to
// pass through here.
void VelkosSettingsMenu::Close() {
  VolumeSettings::SaveMusicVolumeSetting();
  VolumeSettings::SaveSoundVolumeSetting();
  Hide_All_UIViews();
  // A paused game means the settings were opened over it, so the player returns to the pause menu;
  // otherwise there is no game to go back to and the main menu appears.
  if (VelkosGame::Instance->IsPaused()) {
    VelkosPauseMenu::Instance->Show_All_UIViews();
  } else {
    VelkosMainMenu::Instance->Show_All_UIViews();
  }
}

void VelkosSettingsMenu::Do_TurnTimersOnOffButton_Press() {
  ChangeOptionIfOK([] {
    VelkosGame::Instance->ToggleShowTimers();
    // Read after the toggle, so this is the new state and the displays follow it at once.
    if (VelkosGame::Instance->ShowTimers) {
      VelkosHUD::Instance->Show_HUD_Displays();
    } else {
      VelkosHUD::Instance->Hide_All_Displays();
    }
  });
}

void VelkosSettingsMenu::Do_BgOnOffButton_Press() {
  ChangeOptionIfOK([] { VelkosGame::Instance->ToggleShowBg(); });
}

void VelkosSettingsMenu::Do_SwitchOrientationButton_Press() {
  ChangeOptionIfOK([] {
    // Two players need the wide screen for as long as their game lasts.
    if (VelkosGame::Instance->GameIsMultiplayer) {
      // Changes only the selected mode, which the note written by WriteOptionLabels() then shows.
      OrientationSystem::Instance->ToggleSelectedSwitchMode();
    } else {
      OrientationSystem::Instance->ToggleOrientation();
    }
  });
}

void VelkosSettingsMenu::Do_PlayCustomSoundsButton_Pressed() {
  ChangeOptionIfOK([] { VelkosAudioManager::Instance->ToggleAlwaysPlayCustomSounds(); });
}

void VelkosSettingsMenu::Do_MismatchSoundOnOffButton_Pressed() {
  ChangeOptionIfOK([] { VelkosAudioManager::Instance->ToggleMismatchSoundOn(); });
}

void VelkosSettingsMenu::Do_OnlyPlayCubeSoundOnMatchButton_Press() {
  ChangeOptionIfOK([] { VelkosAudioManager::Instance->ToggleOnlyPlaySoundOnMatch(); });
}

void VelkosSettingsMenu::Do_LeaderboardsOnOffButton_Press() {
  ChangeOptionIfOK([] { LeaderboardsManager::ToggleLeaderboards(); });
}

// Goes around ChangeOptionIfOK(), since none of the labels depends on the achievements.
void VelkosSettingsMenu::Do_ResetLocalAchievementsButton_Press() {
  IfNotLockedDownDontLockdownAndDo([] { VelkosAchievementsSystem::Instance->ResetLocalAchievments(); });
}

void VelkosSettingsMenu::Do_ResendAchievementsButton_Press() {
  IfNotLockedDownDontLockdownAndDo([] { VelkosAchievementsSystem::Instance->ResendAchievements(); });
}

void VelkosSettingsMenu::Do_ResetGameDataButton_Press() {
  IfNotLockedDownDontLockdownAndDo([] { VelkosMetaGameSystem::Instance->ResetLocalGameData(); });
}

// Takes a plain function pointer, so the callers' lambdas cannot capture anything and must reach
// their targets through the Instance references. The change has to be complete when it returns,
// because the labels are read from the new state straight afterwards.
void VelkosSettingsMenu::ChangeOptionIfOK(void (*change)()) {
  IfNotLockedDownDontLockdownAndDo([this, change] {
    change();
    WriteOptionLabels();
  });
}

// Each two-way label names the opposite of the current state: with ShowTimers true, the button
// reads turnTimersOff. Every option changed through ChangeOptionIfOK() should have its text set
// here, or its button would go stale.
void VelkosSettingsMenu::WriteOptionLabels() {
  const VelkosGame& game = *VelkosGame::Instance;
  turnTimerOnOffButtonText.SetText(game.ShowTimers ? turnTimersOff : turnTimersOn);
  bgOnOffButtonText.SetText(game.ShowBg ? bgOff : bgOn);
  fullScreenOnOffButtonText.SetText(fullScreen);

  const bool wantsPortrait = OrientationSystem::Instance->SelectedSwitchMode == SwitchMode::PortraitOnly;
  const Text afterGame = wantsPortrait ? portraitAfterGame : landscapeAfterGame;
  // Outside a two-player game an empty text clears the note, which would otherwise linger from an
  // earlier one.
  orientationAfterGameText.SetText(game.GameIsMultiplayer ? afterGame : Text());

  const VelkosAudioManager& audio = *VelkosAudioManager::Instance;
  playCustomSoundsButtonText.SetText(audio.alwaysPlayCustomSounds ? playCustomSoundsAtMatchOnly
                                                                  : playCustomSoundsAlways);
  mismatchSoundsOnOffButtonText.SetText(audio.mismatchSoundOn ? turnMismatchSoundOff : turnMismatchSoundOn);
  onlyPlayCubeSoundOnMatchButtonText.SetText(audio.onlyPlaySoundsOnMatch ? alwaysPlayCubeSound
                                                                         : onlyPlayCubeSoundOnMatch);

  leaderboardsOnOffButtonText.SetText(LeaderboardsManager::LoginToLeaderboards ? leaderboardsOff
                                                                               : leaderboardsOn);
}

}  // namespace Brevmoor::Velkos

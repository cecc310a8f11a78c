#pragma once

#include <string_view>

#include "engine/services/text.h"
#include "framework/portrait_landscape.h"
#include "framework/systems_with_ui_base.h"

namespace Brevmoor::Velkos {

// The settings' first page and its three sub-pages. An option's button says what a press would do.
class VelkosSettingsMenu final : public Common::SystemsWithUIBase {
 public:
  static inline Engine::Ref<VelkosSettingsMenu> Instance;

  static constexpr std::string_view DISPLAY_UI = "DisplayUI";
  static constexpr std::string_view CUBE_SOUNDS = "CubeSounds";

  Common::PortraitLandscapeTextsList turnTimerOnOffButtonText, fullScreenOnOffButtonText, bgOnOffButtonText;
  Common::PortraitLandscapeTextsList playCustomSoundsButtonText, mismatchSoundsOnOffButtonText;
  Common::PortraitLandscapeTextsList onlyPlayCubeSoundOnMatchButtonText, leaderboardsOnOffButtonText;
  Common::PortraitLandscapeSlidersList musicVolumeSlider, soundFXVolumeSlider;

  Engine::Term turnTimersOff, turnTimersOn;
  Engine::Term bgOn, bgOff;
  Engine::Term fullScreen;
  Engine::Term playCustomSoundsAtMatchOnly, playCustomSoundsAlways;
  Engine::Term turnMismatchSoundOff, turnMismatchSoundOn;
  Engine::Term alwaysPlayCubeSound, onlyPlayCubeSoundOnMatch;
  Engine::Term leaderboardsOn, leaderboardsOff;

  // During a two-player game the screen cannot turn, so a note shows the choice instead.
  Common::PortraitLandscapeTextsList orientationAfterGameText;
  Engine::Term portraitAfterGame, landscapeAfterGame;

  // Opens the screen.
  void SettingButtonPressCommon();
  void Show_Default_UIViews();

  // Heard at once, and stored when the screen closes.
  void SetMusicVolume(float volume);
  void SetSoundFXVolume(float volume);

  void Do_DisplayUIOptionsButton_PressIfOK();
  void Do_CubeSoundsButton_PressIfOK();
  void Do_DataOptionsButton_PressIfOK();
  void Do_ControlsButton_PressIfOK();
  void Do_LanguageButton_PressIfOK();
  void Do_BackButton_PressIfOK() override;

  void Do_TurnTimersOnOffButton_Press();
  void Do_BgOnOffButton_Press();
  void Do_SwitchOrientationButton_Press();
  // The game has no full-screen setting of its own, so no page offers this button.
  void Do_FullScreenWindowedButton_Press() {}

  void Do_PlayCustomSoundsButton_Pressed();
  void Do_MismatchSoundOnOffButton_Pressed();
  void Do_OnlyPlayCubeSoundOnMatchButton_Press();

  void Do_LeaderboardsOnOffButton_Press();
  void Do_ResetLocalAchievementsButton_Press();
  void Do_ResendAchievementsButton_Press();
  void Do_ResetGameDataButton_Press();

 private:
  void OnCreate() override { Instance = this; }
  void Hide_All_UIViews();
  void Close();
  void OpenSubPageIfOK(std::string_view page);
  void ChangeOptionIfOK(void (*change)());
  void WriteOptionLabels();

  double nextSampleTime_ = 0;  // When the sound slider may sound again.
};

}  // namespace Brevmoor::Velkos

/*
 * Shows the controls page as a set of three views: one button, the shared part and the part for
 * one device. The button view also marks what the page is for, as the OK button leads into play
 * and the back button returns to the settings. Both ways out save the sensitivity sliders through
 * VelkosUI before the views are hidden. Each press runs its work as a callback of a lockdown
 * helper.
 */
#include "screens/velkos_controls_menu.h"

#include "engine/ui/view.h"
#include "gameplay/velkos_game_mode_base.h"
#include "screens/velkos_settings_menu.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

using namespace Engine;

void VelkosControlsMenu::Show_Mobile_Controls_With_OKLetsPlay_Button() {
  VelkosUI::Show_Shared_Bg();
  Show(VelkosUI::OK_LETS_PLAY, VelkosUI::MOBILE);
}

void VelkosControlsMenu::Show_PC_Controls_With_OKLetsPlay_Button() {
  VelkosUI::Show_Shared_Bg();
  Show(VelkosUI::OK_LETS_PLAY, VelkosUI::PC);
}

// The pages with a back button leave the shared background as it is, and the back press doesn't
// hide it either.
void VelkosControlsMenu::Show_Mobile_Controls_With_Back_Button() { Show(VelkosUI::BACK, VelkosUI::MOBILE); }
void VelkosControlsMenu::Show_PC_Controls_With_Back_Button() { Show(VelkosUI::BACK, VelkosUI::PC); }

void VelkosControlsMenu::Show(std::string_view button, std::string_view device) {
  for (std::string_view name : {button, VelkosUI::SHARED, device})
    View::Show(VelkosUI::VELKOS_CONTROLS, name);
  const VelkosUI& controller = *VelkosUI::Instance;
  // Each layout has its own slider, so all of them are refilled from the values VelkosUI holds.
  inputSensitivitySlider.ForEach(
      [&](Slider& slider) { slider.SetValue(controller.MouseSensitivity_Slider); });
  keyboardSensitivitySlider.ForEach(
      [&](Slider& slider) { slider.SetValue(controller.KeyboardSensitivity_Slider); });
  ToggleShowControlsAtGameStartButtonText();
}

// Which button and device were shown isn't recorded, so both of each are hidden.
void VelkosControlsMenu::Hide_All_UIViews() {
  for (std::string_view name :
       {VelkosUI::BACK, VelkosUI::OK_LETS_PLAY, VelkosUI::SHARED, VelkosUI::MOBILE, VelkosUI::PC}) {
    View::Hide(VelkosUI::VELKOS_CONTROLS, name);
  }
}

void VelkosControlsMenu::DoControls_PlayButton_PressIfOK() {
  IfNotLockedDownLockdownAndDo([this] { DoControlsPlayButtonPress(); });
}

void VelkosControlsMenu::DoControlsPlayButtonPress() {
  VelkosGame& game = *VelkosGame::Instance;
  // With no active mode the press still saves the settings and closes the page.
  if (VelkosGameModeBase* mode = game.GameModes.ActiveMode()) mode->SetModeToPlay();
  game.SetTutorialWasShownAndSave(true);
  VelkosUI::Instance->SaveSensitivitySliderValues();
  VelkosUI::Hide_Shared_Bg();
  Hide_All_UIViews();
}

void VelkosControlsMenu::Do_BackButton_PressIfOK() {
  // Before play there is no way back: it would lead to the main menu with a game still set up.
  if (View::IsShown(VelkosUI::VELKOS_CONTROLS, VelkosUI::OK_LETS_PLAY)) return;
  IfNotLockedDownLockdownAndDo([this] {
    VelkosUI::Instance->SaveSensitivitySliderValues();
    VelkosUI::Instance->SetSettingsInDefaultModeToTrue();
    Hide_All_UIViews();
    VelkosSettingsMenu::Instance->Show_Default_UIViews();
  });
}

void VelkosControlsMenu::Do_ShowControlsAtGameStartButton_Press() {
  IfNotLockedDownDontLockdownAndDo([this] {
    VelkosGame::Instance->ToggleShowTutorial();
    // The label reads ShowTutorial, so it is refreshed after the toggle.
    ToggleShowControlsAtGameStartButtonText();
  });
}

// The label names what the next press does: while ShowTutorial is true, it offers not to show the
// controls.
void VelkosControlsMenu::ToggleShowControlsAtGameStartButtonText() {
  showControlsAtGameStartBtnTxt.SetText(VelkosGame::Instance->ShowTutorial ? dontShowControlsAtGameStart
                                                                           : showControlsAtGameStart);
}

void VelkosControlsMenu::Do_ScrollToZoomButton_Press() {
  IfNotLockedDownDontLockdownAndDo([this] {
    if (!scrollUpDownToZoomOutBtnTxt) return;
    scrollUpDownToZoomOutBtnTxt->SetText(
        VelkosGame::Instance->ScrollDownToZoomOut ? "Scroll up to zoom out" : "Scroll down to zoom out");
  });
}

}  // namespace Brevmoor::Velkos

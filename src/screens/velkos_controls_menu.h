#pragma once

#include <string_view>

#include "engine/services/text.h"
#include "framework/portrait_landscape.h"
#include "framework/systems_with_ui_base.h"

namespace Brevmoor::Velkos {

// Teaches the game: before play, with a button that starts it, or from the settings, with a way back.
class VelkosControlsMenu final : public Common::SystemsWithUIBase {
 public:
  static inline Engine::Ref<VelkosControlsMenu> Instance;

  // The touch and mouse slider, and the keys' one, in each layout.
  Common::PortraitLandscapeSlidersList inputSensitivitySlider, keyboardSensitivitySlider;
  Common::PortraitLandscapeTextsList showControlsAtGameStartBtnTxt;
  Engine::Ref<Engine::Label> scrollUpDownToZoomOutBtnTxt;
  Engine::Term showControlsAtGameStart, dontShowControlsAtGameStart;

  void Show_Mobile_Controls_With_OKLetsPlay_Button();
  void Show_PC_Controls_With_OKLetsPlay_Button();
  void Show_With_Back_Button() { Show_Mobile_Controls_With_Back_Button(); }
  void Show_Mobile_Controls_With_Back_Button();
  void Show_PC_Controls_With_Back_Button();
  void Hide_All_UIViews();

  void DoControls_PlayButton_PressIfOK();
  void Do_BackButton_PressIfOK() override;
  void Do_ShowControlsAtGameStartButton_Press();
  // The game has no zoom, so no page offers this button.
  void Do_ScrollToZoomButton_Press();

 private:
  void OnCreate() override { Instance = this; }
  void Show(std::string_view button, std::string_view device);
  void DoControlsPlayButtonPress();
  void ToggleShowControlsAtGameStartButtonText();
};

}  // namespace Brevmoor::Velkos

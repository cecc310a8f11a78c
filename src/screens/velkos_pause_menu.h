/*
 * Declares the pause screen, whose views are shown and hidden together and whose buttons each have
 * a handler; other screens reach it through Instance, which is set once the component is created.
 */
#pragma once

#include "framework/systems_with_ui_base.h"

namespace Brevmoor::Velkos {

// The menu over a paused game.
class VelkosPauseMenu final : public Common::SystemsWithUIBase {
 public:
  static inline Engine::Ref<VelkosPauseMenu> Instance;

  void Show_All_UIViews();
  void Hide_All_UIViews();

  void Do_ResumeButton_PressIfOK();
  void Do_RestartButton_PressIfOK();
  void Do_StartNewButton_PressIfOK();
  void Do_SettingsButton_PressIfOK();
  void Do_SwitchModeButton_PressIfOK();
  void Do_StopButton_PressIfOK();

 private:
  void OnCreate() override { Instance = this; }
  void Hide_Pause_UIViews();
};

}  // namespace Brevmoor::Velkos

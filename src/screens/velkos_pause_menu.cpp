/*
 * Shows the pause menu and carries out each way of leaving it. Resume and restart go through
 * Unpause, which restores the block, the game and the mode before the menu closes. Settings keeps
 * the game paused, while switching mode and stopping show their next menu and then hand over to
 * the stop button's common code.
 */
#include "screens/velkos_pause_menu.h"

#include "engine/ui/view.h"
#include "gameplay/velkos_game_mode_base.h"
#include "gameplay/velkos_stop_button.h"
#include "screens/velkos_main_menu.h"
#include "screens/velkos_modes_menus.h"
#include "screens/velkos_settings_menu.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

using namespace Engine;

namespace {

// Undoes what the pause did to the block, the game and the mode. Answers with the mode, if one runs.
VelkosGameModeBase* Unpause() {
  VelkosGame& game = *VelkosGame::Instance;
  // The pause shrank the block to nothing; without this line play would go on with an invisible
  // block.
  game.ObjectsRoot->LocalScale = Vec3(1);
  game.SetModeToPlay();
  VelkosGameModeBase* mode = game.GameModes.ActiveModeWithoutPoker();
  if (mode) mode->GameState = VelkosGame::GameState::Play;
  return mode;
}

}  // namespace

void VelkosPauseMenu::Show_All_UIViews() {
  VelkosUI::Show_Shared_Bg();
  View::Show(VelkosUI::VELKOS_MENUS, VelkosUI::PAUSE);
}

void VelkosPauseMenu::Hide_All_UIViews() {
  VelkosUI::Hide_Shared_Bg();
  Hide_Pause_UIViews();
}

void VelkosPauseMenu::Hide_Pause_UIViews() { View::Hide(VelkosUI::VELKOS_MENUS, VelkosUI::PAUSE); }

void VelkosPauseMenu::Do_ResumeButton_PressIfOK() {
  IfNotLockedDownLockdownAndDo([this] {
    Unpause();
    Hide_All_UIViews();
  });
}

void VelkosPauseMenu::Do_RestartButton_PressIfOK() {
  IfNotLockedDownLockdownAndDo([this] {
    // Unpausing comes first, so Restart finds the block at full size and both states at play.
    // Without a mode nothing restarts, but the game still resumes.
    if (VelkosGameModeBase* mode = Unpause()) mode->Restart();
    Hide_All_UIViews();
  });
}

void VelkosPauseMenu::Do_StartNewButton_PressIfOK() {
  IfNotLockedDownLockdownAndDo([this] {
    VelkosUI::Instance->DoStartNewButtonPress();
    // Poker does not start anew. Left paused without its menu, it would take no input and have no way out.
    if (VelkosGame::Instance->IsPaused()) Unpause();
    Hide_All_UIViews();
  });
}

void VelkosPauseMenu::Do_SettingsButton_PressIfOK() {
  IfNotLockedDownLockdownAndDo([this] {
    // Hides the pause view alone. Hide_All_UIViews would take the shared background away too, and
    // the game would show behind the settings.
    Hide_Pause_UIViews();
    VelkosUI::Instance->SetSettingsInDefaultModeToTrue();
    VelkosSettingsMenu::Instance->SettingButtonPressCommon();
  });
}

void VelkosPauseMenu::Do_SwitchModeButton_PressIfOK() {
  IfNotLockedDownLockdownAndDo([this] {
    Hide_All_UIViews();
    VelkosModesAllMenu::Instance->Show_All_UIViews();
    // The stop comes last, after the next menu is up. Unpause is not called on this path.
    VelkosStopButton::Instance->Do_StopTypeButton_Press_Common();
  });
}

void VelkosPauseMenu::Do_StopButton_PressIfOK() {
  IfNotLockedDownLockdownAndDo([this] {
    Hide_All_UIViews();
    VelkosMainMenu::Instance->Show_All_UIViews();
    VelkosStopButton::Instance->Do_StopTypeButton_Press_Common();
  });
}

}  // namespace Brevmoor::Velkos

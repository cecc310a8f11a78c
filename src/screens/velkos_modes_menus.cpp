/*
 * Carries out the moves between the mode menus and the start of a mode. Both close the current
 * menu first, and presses pass the lockdown check before either happens.
 */
#include "screens/velkos_modes_menus.h"

#include "engine/ui/view.h"
#include "screens/velkos_main_menu.h"

namespace Brevmoor::Velkos {

void VelkosModesMenu::Show_All_UIViews() {
  VelkosUI::Hide_Shared_Bg();
  Engine::View::Show(VelkosUI::VELKOS_MENUS, view_);
}

void VelkosModesMenu::Hide_All_UIViews() { Engine::View::Hide(VelkosUI::VELKOS_MENUS, view_); }

// Has no lockdown check of its own; OpenIfOK adds one, while Go_Back calls this directly.
void VelkosModesMenu::GoTo(VelkosModesMenu& other) {
  Hide_All_UIViews();
  other.Show_All_UIViews();
}

void VelkosModesMenu::OpenIfOK(VelkosModesMenu& next) {
  IfNotLockedDownLockdownAndDo([&] { GoTo(next); });
}

void VelkosModesMenu::StartIfOK(void (VelkosUI::*start)()) {
  // The lambda refers to the parameter `start`, so it has to run before this method returns.
  IfNotLockedDownLockdownAndDo([&] {
    Hide_All_UIViews();
    (*VelkosUI::Instance.*start)();
  });
}

void VelkosModesAllMenu::Do_SinglePlayerModesButton_PressIfOK() {
  OpenIfOK(*VelkosModesSingleplayerMenu::Instance);
}

void VelkosModesAllMenu::Go_Back() {
  Hide_All_UIViews();
  VelkosMainMenu::Instance->Show_All_UIViews();
}

void VelkosModesSingleplayerMenu::Do_AutoRotateModesButton_PressIfOK() {
  OpenIfOK(*VelkosModesARMenu::Instance);
}

void VelkosModesSingleplayerMenu::Do_TimedModesButton_PressIfOK() {
  OpenIfOK(*VelkosModesTimedMenu::Instance);
}

void VelkosModesSingleplayerMenu::Do_MatchesModesButton_PressIfOK() {
  OpenIfOK(*VelkosModesMatchesMenu::Instance);
}

}  // namespace Brevmoor::Velkos

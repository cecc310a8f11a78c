/*
 * Shows the credits over the shared background. Going back hides both before the main menu opens,
 * so the hiding can't take away a background the menu has put up.
 */
#include "screens/velkos_credits_screen.h"

#include "engine/ui/view.h"
#include "screens/velkos_main_menu.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

void VelkosCreditsScreen::Show_All_UIViews() {
  VelkosUI::Show_Shared_Bg();
  Engine::View::Show(VelkosUI::VELKOS_SCREENS, VelkosUI::CREDITS);
}

void VelkosCreditsScreen::Hide_All_UIViews() {
  VelkosUI::Hide_Shared_Bg();
  Engine::View::Hide(VelkosUI::VELKOS_SCREENS, VelkosUI::CREDITS);
}

void VelkosCreditsScreen::Go_Back() {
  Hide_All_UIViews();
  VelkosMainMenu::Instance->Show_All_UIViews();
}

}  // namespace Brevmoor::Velkos

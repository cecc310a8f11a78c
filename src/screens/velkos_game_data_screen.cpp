/*
 * Gives the records and previous games a screen of their own by showing the shared background, the
 * game data view on the classic mode and this screen's view. Going back hides all three before the
 * main menu opens.
 */
#include "screens/velkos_game_data_screen.h"

#include "engine/ui/view.h"
#include "screens/velkos_game_data_view.h"
#include "screens/velkos_main_menu.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

void VelkosGameDataScreen::Show_All_UIViews() {
  VelkosUI::Show_Shared_Bg();
  VelkosGameDataView::Instance->Show_SpClassic();
  Engine::View::Show(VelkosUI::VELKOS_SCREENS, VelkosUI::GAME_DATA);
}

void VelkosGameDataScreen::Hide_All_UIViews() {
  VelkosUI::Hide_Shared_Bg();
  VelkosGameDataView::Instance->Hide_All_UIViews();
  Engine::View::Hide(VelkosUI::VELKOS_SCREENS, VelkosUI::GAME_DATA);
}

void VelkosGameDataScreen::Go_Back() {
  Hide_All_UIViews();
  VelkosMainMenu::Instance->Show_All_UIViews();
}

}  // namespace Brevmoor::Velkos

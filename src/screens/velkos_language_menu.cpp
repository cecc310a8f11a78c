/*
 * Opens the language screen and, on the way back, closes it, puts the settings in their default
 * mode and then shows their default views.
 */
#include "screens/velkos_language_menu.h"

#include "engine/ui/view.h"
#include "screens/velkos_settings_menu.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

void VelkosLanguageMenu::Show() { Engine::View::Show(VelkosUI::VELKOS_MENUS, VelkosUI::LANGUAGE); }

void VelkosLanguageMenu::Do_BackButton_PressIfOK() {
  IfNotLockedDownLockdownAndDo([] {
    Engine::View::Hide(VelkosUI::VELKOS_MENUS, VelkosUI::LANGUAGE);
    VelkosUI::Instance->SetSettingsInDefaultModeToTrue();
    VelkosSettingsMenu::Instance->Show_Default_UIViews();
  });
}

}  // namespace Brevmoor::Velkos

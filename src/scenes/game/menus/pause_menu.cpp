/*
 * Builds the pause page as one centred column, the same in both orientations, with its buttons
 * tied to the pause menu's handlers. It has no title bar and so no Back button.
 */
#include "scenes/game/menus/pages.h"
#include "screens/velkos_pause_menu.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

void BuildPauseMenu(Object& systems, Node ui) {
  using Menu = VelkosPauseMenu;
  auto& menu = systems.AddChild("PauseMenu").Add<Menu>();

  ui.View(VelkosUI::VELKOS_MENUS, VelkosUI::PAUSE, [&](Node page) {
    Node column = page.Column().Width(Style::kMenuWidth).At(Style::kMiddle);
    Emblem(column, "pause");
    column.Label(Term{"menu.paused"}, Style::kLogo).FontSize(48).OneLine();
    column.Space(20);
    // The Back key is tied to Resume, so pressing it on this page goes on with the game just as
    // the button does.
    column.Primary(Term{"menu.resume"}, "play_arrow")
        .Calls(menu, &Menu::Do_ResumeButton_PressIfOK)
        .OnBackKeyToo();
    column.Button(Term{"menu.restart"}, "replay").Calls(menu, &Menu::Do_RestartButton_PressIfOK);
    column.Button(Term{"menu.newGame"}, "shuffle").Calls(menu, &Menu::Do_StartNewButton_PressIfOK);
    column.Button(Term{"settings.title"}, "settings").Calls(menu, &Menu::Do_SettingsButton_PressIfOK);
    Node row = column.Row();
    row.Button(Term{"menu.switchMode"}).Calls(menu, &Menu::Do_SwitchModeButton_PressIfOK);
    row.Button(Term{"menu.stop"}).Calls(menu, &Menu::Do_StopButton_PressIfOK);
  });
}

}  // namespace Brevmoor::Velkos

/*
 * Runs the menu a game opens with. On creation it removes the rows that do not apply; after that,
 * each button acts through one of the lockdown helpers. Moves to another screen hide this menu
 * before the next one is shown, so the two never stand together. Leaving for the selector takes
 * two steps: the loading screen comes up at once, and the scenes are unloaded half a second later
 * by a delayed call.
 */
#include "screens/velkos_main_menu.h"

#include "achievements/game_services_system.h"
#include "engine/services/system.h"
#include "engine/ui/view.h"
#include "screens/velkos_credits_screen.h"
#include "screens/velkos_game_data_screen.h"
#include "screens/velkos_modes_menus.h"
#include "screens/velkos_settings_menu.h"
#include "screens/velkos_ui.h"
#include "shell/app_ui.h"
#include "shell/content_manager.h"
#include "shell/player_age_system.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

namespace {

constexpr float kSecondsBeforeUnload = 0.5f;

void TurnOff(const PortraitLandscapeRectTransformsList& rows) {
  rows.ForEach([](RectTransform& row) { row.Owner().SetActive(false); });
}

}  // namespace

void VelkosMainMenu::OnCreate() {
  Instance = this;
  // The quit row goes in every case, while the rows below depend on a condition.
  TurnOff(quitRow);
  if (!ContentManager::HasSelector()) TurnOff(switchGameRow);
  // For a child both service rows go. The handlers do not test the age themselves, so removing the
  // rows is what keeps these buttons out of reach.
  if (PlayerAgeSystem::isChild()) {
    TurnOffAchievementsRow();
    TurnOffLeaderboardsRow();
  }
}

void VelkosMainMenu::TurnOffAchievementsRow() { TurnOff(achievementsRow); }
void VelkosMainMenu::TurnOffLeaderboardsRow() { TurnOff(leaderboardsRow); }

void VelkosMainMenu::Show_All_UIViews() {
  VelkosUI::Hide_Shared_Bg();
  View::Show(AppUI::SHARED, VelkosUI::GAME_MAIN);
}

void VelkosMainMenu::Hide_All_UIViews() { View::Hide(AppUI::SHARED, VelkosUI::GAME_MAIN); }

void VelkosMainMenu::Do_PlayButton_PressIfOK() {
  IfNotLockedDownLockdownAndDo([this] { Show_ModesAll_Menu(); });
}

void VelkosMainMenu::Do_AchievementsButton_PressIfOK() {
  IfNotLockedDownLockdownAndDo([] { GameServicesSystem::Instance->ShowAchievementsUI(); });
}

void VelkosMainMenu::Do_LeaderboardsButton_PressIfOK() {
  IfNotLockedDownLockdownAndDo([] { GameServicesSystem::Instance->ShowLeaderboardsUI(); });
}

void VelkosMainMenu::Do_GameDataButton_PressIfOK() {
  // Like the link button, this uses the helper that does not lock down; the other buttons take the
  // one that does.
  IfNotLockedDownDontLockdownAndDo([this] { Show_GameData_Screen(); });
}

void VelkosMainMenu::Do_SettingsButton_PressIfOK() {
  IfNotLockedDownLockdownAndDo([this] {
    VelkosUI::Instance->SetSettingsInDefaultModeToTrue();
    Hide_All_UIViews();
    // Showing this menu took the shared background away, so it has to be put back for the
    // settings.
    VelkosUI::Show_Shared_Bg();
    VelkosSettingsMenu::Instance->SettingButtonPressCommon();
  });
}

void VelkosMainMenu::Do_LikeButton_PressIfOK() {
  IfNotLockedDownDontLockdownAndDo([this] { System::Get().Open(LikeURL); });
}

void VelkosMainMenu::Do_CreditsButton_PressIfOK() {
  IfNotLockedDownLockdownAndDo([this] { Show_Credits_Screen(); });
}

void VelkosMainMenu::Do_SwitchGameButton_PressIfOK() {
  // The scenes can be unloaded only once, and only by a manager that loaded them.
  if (leaving_ || !ContentManager::HasSelector()) return;
  IfNotLockedDownLockdownAndDo([this] {
    // Set before the delayed call is queued, so a second press during the half second stops at the
    // test above. Nothing in this class clears it again.
    leaving_ = true;
    AppUI::ShowLoading();
    After(kSecondsBeforeUnload, &VelkosMainMenu::UnloadGameAndTurnOnSelector);
  });
}

void VelkosMainMenu::Do_QuitButton_PressIfOK() {
  IfNotLockedDownLockdownAndDo([] { System::Get().Quit(); });
}

void VelkosMainMenu::UnloadGameAndTurnOnSelector() {
  ContentManager::Instance->UnloadContentScenesAndTurnOnSelector();
  VelkosUI::Instance->RequestRating();
}

void VelkosMainMenu::Show_ModesAll_Menu() {
  Hide_All_UIViews();
  VelkosModesAllMenu::Instance->Show_All_UIViews();
}

void VelkosMainMenu::Show_GameData_Screen() {
  Hide_All_UIViews();
  VelkosGameDataScreen::Instance->Show_All_UIViews();
}

void VelkosMainMenu::Show_Credits_Screen() {
  Hide_All_UIViews();
  VelkosCreditsScreen::Instance->Show_All_UIViews();
}

}  // namespace Brevmoor::Velkos

/*
 * Declares the opening menu, with the rows it can take away and a handler for each button; the
 * moves to other screens stay private behind those handlers.
 */
#pragma once

#include <string>

#include "framework/portrait_landscape.h"
#include "framework/systems_with_ui_base.h"

namespace Brevmoor::Velkos {

// Where a game opens, and where the player leaves it for the selector.
class VelkosMainMenu final : public Common::SystemsWithUIBase {
 public:
  static inline Engine::Ref<VelkosMainMenu> Instance;

  Common::PortraitLandscapeRectTransformsList achievementsRow, leaderboardsRow, switchGameRow, quitRow;
  std::string LikeURL;

  void Show_All_UIViews();
  void Hide_All_UIViews();
  // Going back counts as a press on the switch button, so without a selector it does nothing.
  void Go_Back() override { Do_SwitchGameButton_PressIfOK(); }

  void Do_PlayButton_PressIfOK();
  void Do_AchievementsButton_PressIfOK();
  void Do_LeaderboardsButton_PressIfOK();
  void Do_GameDataButton_PressIfOK();
  void Do_SettingsButton_PressIfOK();
  void Do_LikeButton_PressIfOK();
  void Do_CreditsButton_PressIfOK();
  void Do_SwitchGameButton_PressIfOK();
  void Do_QuitButton_PressIfOK();

  void UnloadGameAndTurnOnSelector();

 private:
  void OnCreate() override;
  void TurnOffAchievementsRow();
  void TurnOffLeaderboardsRow();

  void Show_ModesAll_Menu();
  void Show_GameData_Screen();
  void Show_Credits_Screen();

  // True from the first accepted switch, through the wait and after the unloading.
  bool leaving_ = false;
};

}  // namespace Brevmoor::Velkos

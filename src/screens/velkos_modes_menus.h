/*
 * Declares a base menu that knows just the name of its view, and five menus that tie their buttons
 * to moves. A button either opens another menu through OpenIfOK or starts a mode through
 * StartIfOK, which takes a pointer to the VelkosUI method to call. The tree leads from the menu of
 * all modes to the single-player one, and from there to the direction, timed and matches menus.
 * Going back climbs one level, and from the top it returns to the main menu. Every menu on a path
 * must have been created before a button leads to it, as moves go through Instance.
 */
#pragma once

#include <string_view>

#include "framework/systems_with_ui_base.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

// One level of the tree through which the player picks a mode. Every button closes its own menu first.
class VelkosModesMenu : public Common::SystemsWithUIBase {
 public:
  void Show_All_UIViews();
  void Hide_All_UIViews();

 protected:
  // Keeps a view of the name, not a copy, so the text must outlive the menu. The menus below pass
  // constants of VelkosUI.
  explicit VelkosModesMenu(std::string_view view) : view_(view) {}

  void OpenIfOK(VelkosModesMenu& next);
  // Taking a member pointer keeps the shared steps in one place: a button for a new mode needs
  // just its VelkosUI method.
  void StartIfOK(void (VelkosUI::*start)());
  void GoTo(VelkosModesMenu& other);

 private:
  std::string_view view_;
};

// The top of the tree. Co-op and versus start straight from here, while single player opens a
// further menu.
class VelkosModesAllMenu final : public VelkosModesMenu {
 public:
  // Each menu has an Instance of its own. A single one in the base class would be overwritten by
  // whichever menu was created last.
  static inline Engine::Ref<VelkosModesAllMenu> Instance;

  VelkosModesAllMenu() : VelkosModesMenu(VelkosUI::MODES_ALL) {}

  void Do_SinglePlayerModesButton_PressIfOK();
  void Do_CoOpModeButton_PressIfOK() { StartIfOK(&VelkosUI::DoCoOpPuzzleModeButtonPress); }
  void Do_VersusModeButton_PressIfOK() { StartIfOK(&VelkosUI::DoVersusModesButtonPress); }
  // Defined in the source file, because it leaves the tree for the main menu, which this header
  // does not include.
  void Go_Back() override;

 private:
  void OnCreate() override { Instance = this; }
};

// The middle level: three modes start directly, and three buttons open a menu below.
class VelkosModesSingleplayerMenu final : public VelkosModesMenu {
 public:
  static inline Engine::Ref<VelkosModesSingleplayerMenu> Instance;

  VelkosModesSingleplayerMenu() : VelkosModesMenu(VelkosUI::MODES_SP) {}

  void Do_PuzzleModeButton_PressIfOK() { StartIfOK(&VelkosUI::DoSpPuzzleModeButtonPress); }
  void Do_CubeAttackModeButton_PressIfOK() { StartIfOK(&VelkosUI::DoSpCubeAttackModeButtonPress); }
  void Do_StationaryModeButton_PressIfOK() { StartIfOK(&VelkosUI::DoSpStationaryCameraModeButtonPress); }
  void Do_AutoRotateModesButton_PressIfOK();
  void Do_TimedModesButton_PressIfOK();
  void Do_MatchesModesButton_PressIfOK();
  void Go_Back() override { GoTo(*VelkosModesAllMenu::Instance); }

 private:
  void OnCreate() override { Instance = this; }
};

// One button for each of the eight directions, four straight and four diagonal.
class VelkosModesARMenu final : public VelkosModesMenu {
 public:
  static inline Engine::Ref<VelkosModesARMenu> Instance;

  VelkosModesARMenu() : VelkosModesMenu(VelkosUI::MODES_AR) {}

  void Do_UpModeButton_PressIfOK() { StartIfOK(&VelkosUI::DoUpButtonPress); }
  void Do_UpLeftModeButton_PressIfOK() { StartIfOK(&VelkosUI::DoUpLeftButtonPress); }
  void Do_UpRightModeButton_PressIfOK() { StartIfOK(&VelkosUI::DoUpRightButtonPress); }
  void Do_DownModeButton_PressIfOK() { StartIfOK(&VelkosUI::DoDownButtonPress); }
  void Do_DownLeftModeButton_PressIfOK() { StartIfOK(&VelkosUI::DoDownLeftButtonPress); }
  void Do_DownRightModeButton_PressIfOK() { StartIfOK(&VelkosUI::DoDownRightButtonPress); }
  void Do_LeftModeButton_PressIfOK() { StartIfOK(&VelkosUI::DoLeftButtonPress); }
  void Do_RightModeButton_PressIfOK() { StartIfOK(&VelkosUI::DoRightButtonPress); }
  void Go_Back() override { GoTo(*VelkosModesSingleplayerMenu::Instance); }

 private:
  void OnCreate() override { Instance = this; }
};

// The length of a game is settled by which VelkosUI method is called; no number is passed from
// here.
class VelkosModesTimedMenu final : public VelkosModesMenu {
 public:
  static inline Engine::Ref<VelkosModesTimedMenu> Instance;

  VelkosModesTimedMenu() : VelkosModesMenu(VelkosUI::MODES_TM) {}

  void Do_1MinuteModeButton_PressIfOK() { StartIfOK(&VelkosUI::DoOneMinuteModeButtonPress); }
  void Do_2MinutesModeButton_PressIfOK() { StartIfOK(&VelkosUI::DoTwoMinutesModeButtonPress); }
  void Do_5MinutesModeButton_PressIfOK() { StartIfOK(&VelkosUI::DoFiveMinutesModeButtonPress); }
  void Do_10MinutesModeButton_PressIfOK() { StartIfOK(&VelkosUI::DoTenMinutesModeButtonPress); }
  void Go_Back() override { GoTo(*VelkosModesSingleplayerMenu::Instance); }

 private:
  void OnCreate() override { Instance = this; }
};

// As with the timed menu, the target of 20, 50 or 100 lies behind the method chosen.
class VelkosModesMatchesMenu final : public VelkosModesMenu {
 public:
  static inline Engine::Ref<VelkosModesMatchesMenu> Instance;

  VelkosModesMatchesMenu() : VelkosModesMenu(VelkosUI::MODES_MTCHS) {}

  void Do_20MatchesModeButton_PressIfOK() { StartIfOK(&VelkosUI::DoTwentyMatchesModeButtonPress); }
  void Do_50MatchesModeButton_PressIfOK() { StartIfOK(&VelkosUI::DoFiftyMatchesModeButtonPress); }
  void Do_100MatchesModeButton_PressIfOK() { StartIfOK(&VelkosUI::DoOneHundredMatchesModeButtonPress); }
  void Go_Back() override { GoTo(*VelkosModesSingleplayerMenu::Instance); }

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace Brevmoor::Velkos

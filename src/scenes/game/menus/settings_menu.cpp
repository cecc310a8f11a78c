/*
 * Builds the settings as several views of one category: a first page, three pages of options, and
 * a bar with the title and Back that is shared between them. The menu component handles the
 * presses and writes the captions that change, while the sound switch for buttons belongs to the
 * controller. The terms for those captions are given to the menu before any view is built.
 */
#include "engine/ui/view.h"
#include "scenes/game/menus/pages.h"
#include "screens/velkos_settings_menu.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

namespace {

using Menu = VelkosSettingsMenu;

// The width of the bar and of a column of buttons. Landscape pages are twice as wide, 968, to hold
// the head beside the buttons.
constexpr float kWidth = 484;

// A head and the buttons, one above the other in portrait and side by side in landscape.
struct Halves {
  Node Head, Buttons;
};

// The bar with the title and Back stands in a view of its own, and stays while the pages change under it.
Halves UnderBar(Node page) {
  Node body = page.Page({}, {}, page.Pick(kWidth, 2 * kWidth));
  // The head comes first either way, so it is on top in portrait and leads the row in landscape.
  // In portrait both parts have the full width, while in landscape the head narrows to the menu
  // width.
  Node both = page.IsPortrait() ? body.Column(32) : body.Row(56);
  both.Flex().Along(Align::Center);
  Node head = both.Column().Width(page.Pick(kWidth, Style::kMenuWidth)).Along(Align::Center);
  return {head, both.Column().Width(kWidth).Along(Align::Center)};
}

// Fills the head itself and returns the buttons' column, which is all that a page of options still
// has to fill.
Node SubPage(Node page, const char* title, const char* icon) {
  const auto [head, buttons] = UnderBar(page);
  Emblem(head, icon, page.Pick(132.f, 180.f));
  head.Label(Term{title}, Style::kTitle).FontSize(30).OneLine();
  return buttons;
}

// The menu writes the caption, which changes with the option.
void Option(Node column, const char* icon, PortraitLandscapeTextsList& caption, Menu& menu,
            void (Menu::*press)()) {
  // The button starts without words. Its caption goes into the menu's list, through which the menu
  // can set it again after a press.
  column.Button({}, icon).Calls(menu, press).Caption().Into(caption);
}

// On a button whose work shows nowhere on its page: after a press its icon is a tick, until the page is left.
class TicksWhenDone final : public Component {
  // Expects the button to be complete, with its "Icon" child in place, because both are looked up
  // here once. The usual picture is saved before the click is listened to, so a tick can't be
  // saved in its stead.
  void OnCreate() override {
    icon_ = Node(*Owner().Find("Icon"));
    usual_ = icon_->Picture;
    // The tick answers the click itself and doesn't wait for word from the menu.
    Owner().Get<Button>()->Clicked.Add(*this, [this] { icon_->Picture = Sprite::Icon("check"); });
  }
  // Coming back to the page enables the button again, which clears the tick. It needs the picture
  // saved in `OnCreate`, so that must have run first.
  void OnEnable() override { icon_->Picture = usual_; }

  Ref<Image> icon_;
  Sprite usual_;
};

// The click has two listeners, the menu's handler and the tick, and neither knows of the other.
// The button must have been made with an icon.
void Deed(Node button, Menu& menu, void (Menu::*press)()) {
  button.Calls(menu, press).Object().Add<TicksWhenDone>();
}

void FirstPage(Node page, Menu& menu) {
  const auto [head, column] = UnderBar(page);
  // The sliders run from 0 to 1 and work both ways: `Into` gives the menu the slider to set, and
  // `Changed` brings the player's value back to the menu.
  Node volumes = head.Panel(8);
  Node music = volumes.Slider(Term{"shell.music"}, "music_note", 0, 1).Into(menu.musicVolumeSlider);
  music.As<Slider>().Changed.Add(menu, &Menu::SetMusicVolume);
  Node sound = volumes.Slider(Term{"settings.sound"}, "volume_up", 0, 1).Into(menu.soundFXVolumeSlider);
  sound.As<Slider>().Changed.Add(menu, &Menu::SetSoundFXVolume);
  column.Button(Term{"settings.display"}, "palette").Calls(menu, &Menu::Do_DisplayUIOptionsButton_PressIfOK);
  column.Button(Term{"settings.cubeSounds"}, "graphic_eq").Calls(menu, &Menu::Do_CubeSoundsButton_PressIfOK);
  column.Button(Term{"settings.data"}, "storage").Calls(menu, &Menu::Do_DataOptionsButton_PressIfOK);
  column.Button(Term{"settings.controls"}, "touch_app").Calls(menu, &Menu::Do_ControlsButton_PressIfOK);
  column.Button(Term{"settings.language"}, "language").Calls(menu, &Menu::Do_LanguageButton_PressIfOK);
}

void DisplayPage(Node page, Menu& menu) {
  Node column = SubPage(page, "settings.display", "palette");
  Option(column, "timer", menu.turnTimerOnOffButtonText, menu, &Menu::Do_TurnTimersOnOffButton_Press);
  Option(column, "wallpaper", menu.bgOnOffButtonText, menu, &Menu::Do_BgOnOffButton_Press);
  column.Button(Term{"settings.switchOrientation"}, "screen_rotation")
      .Calls(menu, &Menu::Do_SwitchOrientationButton_Press);
  // The height is fixed, so the page doesn't shift when the menu writes or clears this line.
  column.Label({}, Style::kDetail).Height(28).Into(menu.orientationAfterGameText);
}

void CubeSoundsPage(Node page, Menu& menu, VelkosUI& controller) {
  Node column = SubPage(page, "settings.cubeSounds", "graphic_eq");
  Option(column, "piano", menu.playCustomSoundsButtonText, menu, &Menu::Do_PlayCustomSoundsButton_Pressed);
  Option(column, "music_off", menu.mismatchSoundsOnOffButtonText, menu,
         &Menu::Do_MismatchSoundOnOffButton_Pressed);
  Option(column, "done_all", menu.onlyPlayCubeSoundOnMatchButtonText, menu,
         &Menu::Do_OnlyPlayCubeSoundOnMatchButton_Press);
  column.Space(12);
  // Unlike the options above, this is a switch with a fixed caption, and the controller holds it.
  // Turning it on and turning it off are separate events, so both have to be connected.
  auto& clicks = column.Switch(Term{"settings.buttonSounds"}).Into(controller.UISoundToggle).As<Toggle>();
  clicks.TurnedOn.Add(controller, &VelkosUI::SavePrefAndTurnOnUISound);
  clicks.TurnedOff.Add(controller, &VelkosUI::SavePrefAndTurnOffUISound);
}

void DataPage(Node page, Menu& menu) {
  Node column = SubPage(page, "settings.data", "storage");
  Option(column, "leaderboard", menu.leaderboardsOnOffButtonText, menu,
         &Menu::Do_LeaderboardsOnOffButton_Press);
  Deed(column.Button(Term{"settings.resendAchievements"}, "sync"), menu,
       &Menu::Do_ResendAchievementsButton_Press);
  // Nothing asks before a reset, so no slip of the finger may reach one. The gap also lies where "Data"
  // stood, and takes the second half of a double click.
  column.Space(72);
  column.Label(Term{"settings.resetWarning"}, Style::kDetail).Ink(Style::kWarningInk);
  // Both resets share this one warning and the gap above it. Another reset belongs below them, not
  // above the gap.
  Deed(column.Warning(Term{"settings.resetAchievements"}, "delete"), menu,
       &Menu::Do_ResetLocalAchievementsButton_Press);
  Deed(column.Warning(Term{"settings.resetGameData"}, "delete"), menu, &Menu::Do_ResetGameDataButton_Press);
}

// Seven pairs of terms: one for each of the six options made by `Option`, and one for the line
// about the orientation after the game. A new option needs its pair here as well as its button.
void SetTerms(Menu& menu) {
  menu.turnTimersOff = {"settings.timersOff"};
  menu.turnTimersOn = {"settings.timersOn"};
  menu.bgOff = {"settings.backgroundOff"};
  menu.bgOn = {"settings.backgroundOn"};
  menu.playCustomSoundsAtMatchOnly = {"settings.notesOnMatch"};
  menu.playCustomSoundsAlways = {"settings.notesAlways"};
  menu.turnMismatchSoundOff = {"settings.mismatchOff"};
  menu.turnMismatchSoundOn = {"settings.mismatchOn"};
  menu.alwaysPlayCubeSound = {"settings.soundsAlways"};
  menu.onlyPlayCubeSoundOnMatch = {"settings.soundsOnMatch"};
  menu.leaderboardsOff = {"settings.leaderboardsOff"};
  menu.leaderboardsOn = {"settings.leaderboardsOn"};
  menu.portraitAfterGame = {"settings.portraitAfterGame"};
  menu.landscapeAfterGame = {"settings.landscapeAfterGame"};
}

}  // namespace

void BuildSettingsMenu(Object& systems, Node ui, VelkosUI& controller) {
  auto& menu = systems.AddChild("SettingsMenu").Add<Menu>();
  SetTerms(menu);

  constexpr std::string_view kCategory = VelkosUI::VELKOS_SETTINGS;
  ui.View(kCategory, VelkosUI::DEFAULT, [&](Node page) { FirstPage(page, menu); });
  ui.View(kCategory, Menu::DISPLAY_UI, [&](Node page) { DisplayPage(page, menu); });
  // The controller owns the switch on this page, so it is called whenever the page is about to
  // show.
  ui.View(kCategory, Menu::CUBE_SOUNDS, [&](Node page) { CubeSoundsPage(page, menu, controller); })
      .As<View>()
      .Showing.Add(controller, &VelkosUI::CheckAndToggleOnOffUISound);
  ui.View(kCategory, VelkosUI::DATA, [&](Node page) { DataPage(page, menu); });
  // Made after the pages, so that the bar lies over them. It keeps the single width in landscape
  // too, while the pages beneath it widen.
  ui.View(kCategory, VelkosUI::SHARED,
          [&](Node page) { page.Page(Term{"settings.title"}, BackFrom(menu), kWidth); });
}

}  // namespace Brevmoor::Velkos

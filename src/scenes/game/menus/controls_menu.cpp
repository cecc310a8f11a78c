#include "scenes/game/menus/pages.h"
#include "screens/velkos_controls_menu.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

namespace {

using Menu = VelkosControlsMenu;

// The screen is made of several views, so each of its parts has a fixed place: its size, and the distance of
// its middle from the page's.
struct Place {
  Vec2 Size, Shift;
};
struct Places {
  Place Goal, Devices, Options, Start;
};
constexpr Places kPortrait{.Goal{{484, 186}, {0, 279}},
                           .Devices{{484, 340}, {0, 4}},
                           .Options{{484, 176}, {0, -266}},
                           .Start{{484, 64}, {0, -416}}};
constexpr Places kLandscape{.Goal{{484, 236}, {-274, 122}},
                            .Devices{{524, 424}, {254, 28}},
                            .Options{{484, 176}, {-274, -96}},
                            .Start{{428, 64}, {0, -270}}};

Node Put(Node node, Place Places::*part) {
  const Place place = node.Pick(kPortrait, kLandscape).*part;
  return node.Size(place.Size.x, place.Size.y).At(Style::kMiddle, place.Shift);
}

void Goal(Node page) {
  Node panel = Put(page.Panel(), &Places::Goal).Along(Align::Center);
  Node sum = panel.Row().Along(Align::Center).Height(64);
  ContentTile(sum, 0, 64);
  sum.Icon("add", 28, Style::kSoftInk);
  ContentTile(sum, 0, 64);
  sum.Icon("east", 28, Style::kSoftInk);
  sum.Icon("auto_awesome", 52, Style::kAccent);
  panel.Label(Term{"settings.goal"}).Height(76);
}

void Device(Node panel, const char* icon, const char* name, const char* how) {
  Node row = panel.Row(18).Flex();
  Emblem(row, icon, 64);
  Node words = row.Column(2).Flex().Along(Align::Center);
  words.Label(Term{name}, Style::kStrong).FontSize(20).Aligned(Align::Start).OneLine();
  words.Label(Term{how}, Style::kDetail).Aligned(Align::Start);
}

// A desktop may have a touch screen and a tablet a mouse and keys, so the page for touch teaches all three.
void Devices(Node page, bool touch) {
  Node panel = Put(page.Panel(4), &Places::Devices);
  if (touch) Device(panel, "touch_app", "settings.touch", "settings.touchHow");
  Device(panel, "mouse", "settings.mouse", "settings.mouseHow");
  Device(panel, "keyboard", "settings.keys", "settings.keysHow");
}

// How fast the block turns, for a pointer and for the keys, side by side under the devices they go with.
void Options(Node page, Menu& menu, VelkosUI& controller) {
  Node column = Put(page.Column(), &Places::Options);
  Node speeds = column.Panel().Padding(14, 11).Row(24);
  Node pointer =
      speeds.Slider(Term{"settings.touchAndMouse"}, "touch_app", 0, 2).Into(menu.inputSensitivitySlider);
  pointer.As<Slider>().Changed.Add(controller, &VelkosUI::SetMouseSensitivity);
  Node keys = speeds.Slider(Term{"settings.keys"}, "keyboard", 0, 2).Into(menu.keyboardSensitivitySlider);
  keys.As<Slider>().Changed.Add(controller, &VelkosUI::SetKeyboardSensitivity);
  column.Button({})
      .Calls(menu, &Menu::Do_ShowControlsAtGameStartButton_Press)
      .Caption()
      .Into(menu.showControlsAtGameStartBtnTxt);
}

}  // namespace

void BuildControlsMenu(Object& systems, Node ui, VelkosUI& controller) {
  auto& menu = systems.AddChild("ControlsMenu").Add<Menu>();
  menu.showControlsAtGameStart = {"settings.showControls"};
  menu.dontShowControlsAtGameStart = {"settings.dontShowControls"};

  constexpr std::string_view kCategory = VelkosUI::VELKOS_CONTROLS;
  // Before play the finished block stands behind the screen, where it would drown the words.
  Node start = ui.PlainView(kCategory, VelkosUI::OK_LETS_PLAY);
  start.Object().Add<GlowImage>();
  start.BothLayouts([&](Node page) {
    Put(page.Primary(Term{"settings.letsPlay"}, "play_arrow"), &Places::Start)
        .Calls(menu, &Menu::DoControls_PlayButton_PressIfOK);
  });
  ui.View(kCategory, VelkosUI::SHARED, [&](Node page) {
    page.Menu(Term{"settings.controls"});
    Goal(page);
    Options(page, menu, controller);
  });
  ui.View(kCategory, VelkosUI::MOBILE, [](Node page) { Devices(page, true); });
  ui.View(kCategory, VelkosUI::PC, [](Node page) { Devices(page, false); });
  ui.View(kCategory, VelkosUI::BACK, [&](Node page) { page.Menu({}, BackFrom(menu)); });
}

}  // namespace Brevmoor::Velkos

/*
 * Builds the pages on which a player picks a mode: the choice of one or two players, the
 * single-player list, and the families of rotating, timed and match-count modes. A function fills
 * each page and ties its buttons to the handlers of that page's own menu component. One template
 * creates the component and the view together, taking the component's type from the function it is
 * given. Going from page to page and starting a mode are left to those handlers.
 */
#include "engine/ui/view.h"
#include "scenes/game/menus/pages.h"
#include "screens/velkos_modes_menus.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

namespace {

// The width of a column of choices, which carry a line of explanation under the title and so need
// more room than plain buttons.
constexpr float kWideChoice = 484;

// The emblem and the rule of a family of modes, over or beside its members. Answers with the members' column.
Node Family(Node page, const char* title, const char* rule, const char* icon, VelkosModesMenu& menu) {
  Node body = page.Page(Term{title}, BackFrom(menu), page.Pick(Style::kMenuWidth, 920.f));
  // Portrait puts the emblem and rule above the buttons, landscape puts them beside. The code
  // below is the same for both, as it works on `halves` without knowing which way that runs.
  Node halves = page.IsPortrait() ? body.Column(44) : body.Row(64);
  halves.Flex().Along(Align::Center);
  Node head = halves.Column(24).Width(Style::kMenuWidth).Along(Align::Center);
  Emblem(head, icon, page.Pick(132.f, 180.f));
  head.Label(Term{rule}, Style::kStrong).Ink(Style::kSoftInk);
  return halves.Column().Width(Style::kMenuWidth).Along(Align::Center);
}

// The two-player entries use the same terms as the modes' own names, so a changed translation
// reaches both places.
void AllModes(Node page, VelkosModesAllMenu& menu) {
  using Menu = VelkosModesAllMenu;
  Node column = page.Page(Term{"menu.play"}, BackFrom(menu), kWideChoice).Along(Align::Center);
  TossedTiles(column, 80);
  column.Space(36);
  column.Choice(Term{"menu.singlePlayer"}, Term{"menu.singlePlayerInfo"}, "person")
      .Calls(menu, &Menu::Do_SinglePlayerModesButton_PressIfOK);
  column.Choice(Term{"mode.CoOpClassic"}, Term{"menu.coOpInfo"}, "group")
      .Calls(menu, &Menu::Do_CoOpModeButton_PressIfOK);
  column.Choice(Term{"mode.VsClassic"}, Term{"menu.versusInfo"}, "sports_kabaddi")
      .Calls(menu, &Menu::Do_VersusModeButton_PressIfOK);
}

void SinglePlayer(Node page, VelkosModesSingleplayerMenu& menu) {
  using Menu = VelkosModesSingleplayerMenu;
  // Landscape needs room for two columns of 484 and the gap between them, which is 968 plus the
  // gap. Portrait stacks the columns and needs the width of one.
  Node body = page.Page(Term{"menu.singlePlayer"}, BackFrom(menu),
                        page.Pick(kWideChoice, 2 * kWideChoice + Style::kGap));
  Node halves = page.IsPortrait() ? body.Column() : body.Row();
  halves.Flex().Along(Align::Center);

  Node modes = halves.Column().Width(kWideChoice).Along(Align::Center);
  modes.Choice(Term{"mode.SpClassic"}, Term{"menu.classicInfo"}, "view_in_ar")
      .Calls(menu, &Menu::Do_PuzzleModeButton_PressIfOK);
  modes.Choice(Term{"mode.SpCubeAttack"}, Term{"menu.cubeAttackInfo"}, "bolt")
      .Calls(menu, &Menu::Do_CubeAttackModeButton_PressIfOK);
  modes.Choice(Term{"mode.SpStationary"}, Term{"menu.stationaryInfo"}, "push_pin")
      .Calls(menu, &Menu::Do_StationaryModeButton_PressIfOK);

  // Modes stand in the first column and families, which open a further page, in this one. In
  // portrait the families come below the modes.
  Node families = halves.Column().Width(kWideChoice).Along(Align::Center);
  families.Choice(Term{"menu.autoRotate"}, Term{"menu.autoRotateInfo"}, "autorenew")
      .Calls(menu, &Menu::Do_AutoRotateModesButton_PressIfOK);
  families.Choice(Term{"menu.timed"}, Term{"menu.timedInfo"}, "timer")
      .Calls(menu, &Menu::Do_TimedModesButton_PressIfOK);
  families.Choice(Term{"menu.matches"}, Term{"menu.matchesInfo"}, "flag")
      .Calls(menu, &Menu::Do_MatchesModesButton_PressIfOK);
}

void AutoRotate(Node page, VelkosModesARMenu& menu) {
  using Menu = VelkosModesARMenu;
  // One button of the dial. The handler is kept as a pointer to member, so that a single loop can
  // place and connect all eight.
  struct Point {
    const char* name;
    const char* arrow;
    Vec2 direction;
    void (Menu::*press)();
  };
  // Clockwise from the top, with x to the right and y upwards. Nothing checks that a row's name,
  // arrow, direction and handler agree, so change them together.
  constexpr Point kPoints[] = {
      {"menu.up", "north", {0, 1}, &Menu::Do_UpModeButton_PressIfOK},
      {"menu.upRight", "north_east", {1, 1}, &Menu::Do_UpRightModeButton_PressIfOK},
      {"menu.right", "east", {1, 0}, &Menu::Do_RightModeButton_PressIfOK},
      {"menu.downRight", "south_east", {1, -1}, &Menu::Do_DownRightModeButton_PressIfOK},
      {"menu.down", "south", {0, -1}, &Menu::Do_DownModeButton_PressIfOK},
      {"menu.downLeft", "south_west", {-1, -1}, &Menu::Do_DownLeftModeButton_PressIfOK},
      {"menu.left", "west", {-1, 0}, &Menu::Do_LeftModeButton_PressIfOK},
      {"menu.upLeft", "north_west", {-1, 1}, &Menu::Do_UpLeftModeButton_PressIfOK},
  };
  // The dial's radius is 230. A button's centre lies 165 out and its edge 48 further, at 213, so
  // 17 units of rim remain. Neighbours are 45 degrees apart, about 126 units between centres,
  // which leaves some 30 between buttons 96 wide. Check both sums when changing any of the three.
  constexpr float kDial = 460, kReach = 165, kPoint = 96;

  Node column = page.Page(Term{"menu.autoRotate"}, BackFrom(menu), kWideChoice).Along(Align::Center);
  Node dial = column.Box(Style::kPanelFill, Image::kRound).Size(kDial, kDial);
  ContentTile(dial, 0, 112).At(Style::kMiddle).Area().Angle = 8;
  for (const Point& point : kPoints) {
    Node button = dial.IconButton(Term{point.name}, point.arrow).Size(kPoint, kPoint);
    // Normalizing puts the diagonals on the same circle as the rest: {1, 1} becomes about {0.71,
    // 0.71} and lands at {117, 117}. Without it that button would lie 233 units out, beyond the
    // dial's rim.
    button.At(Style::kMiddle, glm::normalize(point.direction) * kReach).Calls(menu, point.press);
    // Relies on the button having a child named "Icon". The result is dereferenced at once, so a
    // renamed child breaks this line.
    Node(*button.Object().Find("Icon")).Size(44, 44);
  }
  column.Space(20);
  column.Label(Term{"menu.autoRotateInfo"}, Style::kStrong).Ink(Style::kSoftInk);
}

void Timed(Node page, VelkosModesTimedMenu& menu) {
  using Menu = VelkosModesTimedMenu;
  // `Family` takes the menus' common base, because it needs the menu for Back alone. The handlers
  // below belong to the derived type.
  Node column = Family(page, "menu.timed", "menu.timedInfo", "timer", menu);
  column.Button(Term{"mode.Sp1Minute"}).Calls(menu, &Menu::Do_1MinuteModeButton_PressIfOK);
  column.Button(Term{"mode.Sp2Minutes"}).Calls(menu, &Menu::Do_2MinutesModeButton_PressIfOK);
  column.Button(Term{"mode.Sp5Minutes"}).Calls(menu, &Menu::Do_5MinutesModeButton_PressIfOK);
  column.Button(Term{"mode.Sp10Minutes"}).Calls(menu, &Menu::Do_10MinutesModeButton_PressIfOK);
}

void Matches(Node page, VelkosModesMatchesMenu& menu) {
  using Menu = VelkosModesMatchesMenu;
  Node column = Family(page, "menu.matches", "menu.matchesInfo", "flag", menu);
  column.Button(Term{"mode.Sp20Matches"}).Calls(menu, &Menu::Do_20MatchesModeButton_PressIfOK);
  column.Button(Term{"mode.Sp50Matches"}).Calls(menu, &Menu::Do_50MatchesModeButton_PressIfOK);
  column.Button(Term{"mode.Sp100Matches"}).Calls(menu, &Menu::Do_100MatchesModeButton_PressIfOK);
}

// `Menu` is deduced from the second parameter of `fill`, so a page function paired with the wrong
// name still compiles and puts its page under that name. The view is returned for callers that
// want to listen to it.
template <class Menu>
View& Build(Object& systems, Node ui, std::string_view name, void (*fill)(Node, Menu&)) {
  auto& menu = systems.AddChild(std::string(name) + "Menu").Add<Menu>();
  return ui.View(VelkosUI::VELKOS_MENUS, name, [&](Node page) { fill(page, menu); }).template As<View>();
}

}  // namespace

void BuildModesMenus(Object& systems, Node ui, VelkosUI& controller) {
  // Like the title page, this page calls the controller when it is about to show. The four pages
  // below don't.
  Build(systems, ui, VelkosUI::MODES_ALL, AllModes)
      .Showing.Add(controller, &VelkosUI::SwitchBackToSelectedSwitchMode);
  Build(systems, ui, VelkosUI::MODES_SP, SinglePlayer);
  Build(systems, ui, VelkosUI::MODES_AR, AutoRotate);
  Build(systems, ui, VelkosUI::MODES_TM, Timed);
  Build(systems, ui, VelkosUI::MODES_MTCHS, Matches);
}

}  // namespace Brevmoor::Velkos

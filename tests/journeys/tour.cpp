/*
 * Walks the whole game in one launch and hands each screen to the sightseer by name. Walk fixes
 * the order: every section starts where the last one ends, first at the selector and from the end
 * of Menus on at the main menu, so a missing Back breaks the sections after it. The helpers press,
 * wait for the screen to settle and then call Stop, the one place that calls the sightseer.
 * Screens that the buttons do not bring up are raised by calling the game's own objects.
 */
#include "tour.h"

#include "achievements/velkos_plus_account_manager.h"
#include "end_messages.h"
#include "engine/services/scenes.h"
#include "engine/services/screen.h"
#include "engine/ui/popup.h"
#include "framework/systems_with_button_popups.h"
#include "scenes/app.h"
#include "scenes/shell/catalogue.h"
#include "scenes/shell/shell_scene.h"
#include "screens/velkos_dev_mode.h"
#include "screens/velkos_hud.h"
#include "shell/app_ui.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

namespace {

void BuildShellWithEveryBadge(Object& scene) {
  ContentSelectorData catalogue = ShippedCatalogue();
  // Three different items carry one badge each, so a single stop at the selector shows all of
  // them. The catalogue must hold at least three items.
  catalogue.Data[1].isNew = true;
  catalogue.Data[2].isUpdated = true;
  catalogue.Data[0].isComingSoon = true;
  BuildShellScene(scene, std::move(catalogue));
}

}  // namespace

void Tour::Walk() {
  Launch({.Start = [] { StartAppWith(BuildShellWithEveryBadge); }});
  FirstStart();
  Notices();
  Menus();
  OnePlayer();
  TwoPlayers();
  Poker();
  Records();
  InAppScreens();
}

void Tour::Reshape(int width, int height, Vec2 inset) {
  // The size alone decides: if it is unchanged, the insets stay as they are too.
  if (Screen::Size() == Vec2(width, height)) return;
  app->Resize(width, height);
  app->SetSafeAreaInsets(inset.x, inset.y, 0, 0);
  // The fitters and the game's screen metrics follow at the next frame.
  app->Frame();
  app->Frame();
}

void Tour::Stop(const std::string& screen, const Rewrite& rewrite) {
  // Off whatever was pressed last, whose tooltip would lie over the screen.
  app->Mouse(Drive::Motion::Move, {0, 0});
  app->Frame();
  sightseer_(screen, rewrite);
}

// The button's name becomes the name of the stop, so pressing the same button repeatedly gives
// several stops of one name.
void Tour::StopAfter(const std::vector<std::string>& buttons) {
  for (const std::string& button : buttons) {
    Press(button);
    Stop(button);
  }
}

void Tour::Back(int steps) {
  while (steps-- > 0) Press("Back");
}

// The kind comes without its orientation: AgeAsk waits for Popup/L_AgeAsk in landscape and
// Popup/P_AgeAsk in portrait, and both stops are called Popup AgeAsk.
void Tour::StopAtPopup(const std::string& kind) {
  WaitFor((landscape_ ? "Popup/L_" : "Popup/P_") + kind);
  app->Wait(0.3f);
  Stop("Popup " + kind);
}

void Tour::FinishGame() {
  VelkosDevMode::Instance->FinishGame();
  WaitFor("VelkosEOG/Back");
  app->Wait(1);
}

// An unlock notice lies over a page's title for its few seconds.
void Tour::WaitOutTheNotices() {
  while (app->WaitUntil([this] { return app->Shows("GameService/Notice"); }, 0.5f)) app->Wait(1);
}

void Tour::FirstStart() {
  if (landscape_) Press("Landscape");
  app->Wait(1);  // For the window to take its shape.
  StopAtPopup("3Button_UniformButtons");
  Press("Accept");
  Stop("Loading");
  StopAtPopup("3Button");
  Press("OK");
  StopAtPopup("AgeAsk");
  app->Type("30");
  Press("OK");
  // This popup gets no press: the walk just waits for the one that follows it.
  StopAtPopup("MsgOnly");
  StopAtPopup("1Button");
  Press("OK");
  app->WaitUntil([this] { return app->CanPress("Cards"); });
  app->Wait(0.5f);
  Stop("Selector");
}

// Raises the popups by direct calls, with no need for the failures that they report. Each is
// closed again before the next, since StopAtPopup would otherwise find the old one still open.
void Tour::Notices() {
  auto& popups = *Scenes::Get().FindObject("PopUpsSystem")->Get<PopUpsSystem>();
  const Term ok{"common.ok"};
  for (const char* notice : {"shell.loadFailed", "shell.notOnline", "shell.maintenance",
                             "shell.storageDisabled", "menu.shareFailed"}) {
    popups.Show1ButtonPopup(Term{notice}, ok);
    StopAtPopup("1Button");
    Press("OK");
  }
  popups.Show2ButtonPopup(Term{"shell.storageAsk"}, ok, Term{"common.cancel"});
  StopAtPopup("2Button");
  Press("Cancel");

  const Ref<Popup> moreGames = Popups::Get().Fetch(landscape_ ? "L_MoreGames" : "P_MoreGames");
  moreGames->Show();
  StopAtPopup("MoreGames");
  moreGames->Hide();

  AppUI::ShowPleaseWait();
  app->Wait(0.3f);
  Stop("Please wait");
  AppUI::HidePleaseWait();
}

void Tour::Menus() {
  Press("Cards");
  app->WaitUntil([this] { return app->CanPress("Play"); });
  app->Wait(0.3f);
  Stop("Main menu");

  StopAfter({"Play", "Single Player"});
  for (const char* family : {"Auto-Rotate", "Timed", "Matches"}) {
    StopAfter({family});
    Back();
  }
  // One step out of Single Player and one out of Play, back to the main menu.
  Back(2);

  // Each page is seen again with its options the other way round.
  const std::vector<std::string> pages[] = {
      {"Display", "Turn Timers Off", "Turn Background Off"},
      {"Cube Sounds", "Play Notes Only on a Match", "Turn Mismatch Sound Off", "Turn Selection Sounds Off"},
      {"Data", "Turn Leaderboards Off"},
      {"Controls", "Show Before Every Game"},
  };
  StopAfter({"Settings"});
  for (const auto& page : pages) {
    StopAfter({page[0]});
    // Keeps places and not names, because a click may rename a control, and the second round of
    // clicks has to hit the same ones.
    std::vector<Drive::Point> options;
    for (const Drive::SeenControl& control : app->Controls()) {
      if (std::ranges::count(page, control.Name)) options.push_back(control.Area.Center());
    }
    // The first entry of a page is the button that opens it, so Display with its three entries
    // must yield two options.
    if (options.size() != page.size() - 1) throw Drive::Failure("An option is missing from " + page[0]);
    for (const Drive::Point option : options) app->Click(option);
    Stop(page[0] + ", changed");
    // Puts the options back, so that the later sections run with the settings they had before.
    for (const Drive::Point option : options) app->Click(option);
    Back();
  }
  StopAfter({"Language"});
  Back(2);

  StopAfter({"Credits"});
  Back();
  StopAfter({"Game Data"});
  Back();
}

void Tour::OnePlayer() {
  for (const char* button : {"Play", "Single Player", "Classic"}) Press(button);
  WaitFor("VelkosControls/OKLetsPlay");
  app->Wait(0.3f);
  Stop("Controls before play");
  Press("OK, Let's Play");
  Stop("Classic");
  StopAfter({"Pause"});
  Press("Resume");

  FinishGame();
  Stop("Unlock notice", [] { VelkosEOGScreen::Instance->ShowRecordAchievedDisplay(); });
  WaitOutTheNotices();
  EndMessages::SetResults();
  for (const EndMessages::Message& message : EndMessages::kAll) {
    // Used twice: to bring the message up now, and as the rewrite with which the sightseer can
    // have it written again. It first hides the share views on the end screen, or those of the
    // message before would stay beside the new one.
    const auto show = [&message] {
      for (View* view : View::AllShown()) {
        if (view->Name.starts_with("Share") && view->Category == "VelkosEOG") view->Hide();
      }
      std::invoke(message.Show, *VelkosEOGScreen::Instance);
    };
    show();
    app->Wait(0.3f);
    Stop("End " + message.Text, show);
  }
  Press("Stop");

  // The longest of the modes' names, and the tiles and columns of the other two families.
  for (const auto& [family, mode] :
       {std::pair("Auto-Rotate", "Down Right"), {"Timed", "10 Minutes"}, {"Matches", "100 Matches"}}) {
    // The list is the path through the menus after Play, for example Single Player, Auto-Rotate,
    // Down Right.
    StartMode({"Single Player", family, mode});
    WaitOutTheNotices();
    Stop(mode);
    FinishGame();
    Stop(std::string("End of ") + mode, [] { VelkosEOGScreen::Instance->ShowRecordTimeMsgAndButtons(); });
    Press("Stop");
  }
}

void Tour::TwoPlayers() {
  StartMode({"Co-op"});
  WaitOutTheNotices();
  Stop("Co-op");
  for (const char* button : {"Pause", "Settings", "Display"}) Press(button);
  // Pressed twice, so the screen is seen both ways round and ends up as it began.
  StopAfter({"Switch Orientation", "Switch Orientation"});
  Back(2);
  Press("Stop");

  // The three leads give 66 to 42, 42 to 66 and 54 to 54: a win for either player and a draw.
  for (const int lead : {12, -12, 0}) {
    StartMode({"Versus"});
    WaitOutTheNotices();
    // The opening screen does not depend on the lead, so one stop in the first round is enough.
    if (lead > 0) Stop("Versus");
    VelkosGame& game = *VelkosGame::Instance;
    game.Player1Score = 54 + lead;
    game.Player2Score = 54 - lead;
    // With no cubes left for player 1 the game ends. No frame runs between these assignments, so
    // the game meets the scores and the empty count together.
    game.Player1NumCubesLeft = 0;
    app->Wait(0.6f);
    Stop("End of versus");
    Press("Stop");
  }
  app->Wait(2);  // For the window to take its shape again.
}

void Tour::Poker() {
  app->Activate("SpPokerMode");
  app->WaitUntil([this] { return app->CanPress("Clear Cards") && VelkosGame::Instance->IsPlaying(); });
  app->Click(app->Cubes().front().At);
  app->Wait(0.3f);
  // Goes from the pair message up to its parent, whose children are the messages for the hands.
  // Each is switched on alone and off again, so that no two overlap at a stop.
  for (const auto& hand : VelkosHUD::Instance->PokerMode.HandMsgs.Pair->Owner().Parent()->Children()) {
    hand->SetActive(true);
    Stop("Poker");
    hand->SetActive(false);
  }
  app->Key("Escape");
  Press("Stop");
}

void Tour::Records() {
  WaitOutTheNotices();
  StopAfter({"Achievements"});
  Back();
  StopAfter({"Leaderboards"});
  // On to a mode with one board; in portrait that is by way of the longest names.
  StopAfter(landscape_ ? std::vector<std::string>{"1 Minute"} : std::vector<std::string>(11, "Next Mode"));
  Back();

  StopAfter({"Game Data"});
  // Together with the page that Game Data opens on, this makes nineteen stops.
  StopAfter(std::vector<std::string>(18, "Next Mode"));
  Back();
}

void Tour::InAppScreens() {
  Press("Credits");
  // These presses come before the first use of the Developer button and have to stay ahead of it.
  for (int press = 0; press < 10; ++press) app->Press("Version");
  Back();

  StopAfter({"Developer", "Achievement Browser"});
  for (const char* category : {"Levels", "Total Matches", "Stationary", "Auto-Rotate", "Timed", "Matches"}) {
    StopAfter({category});
    Back();
  }
  Back();

  // One Back from the browser has already left the developer menu behind, so every tool begins
  // with Developer again.
  Press("Developer");
  StopAfter({"Leaderboard Navigator", "Auto-Rotate Down Right", "Best Score"});
  Back(2);
  for (const char* category : {"Versus", "1 Minute"}) {
    StopAfter({category});
    Back();
  }
  Back();

  Press("Developer");
  StopAfter({"Leaderboard Panels", "Totals"});
  Back();
  StopAfter({"Auto-Rotate", "Auto-Rotate Down Right", "Clears"});
  // Out of Clears, Auto-Rotate Down Right, Auto-Rotate and the panels, in that order.
  Back(4);

  Press("Developer");
  StopAfter({"Account", "Log In", "Friends", "Mail", "New Account"});
  // The messages are shown directly, so no account has to be refused. The walk ends here, on the
  // account screen.
  for (const char* answer : {"plus.shortPassword", "plus.differentPasswords", "plus.rudeEmail"}) {
    VelkosPlus::VelkosPlusAccountManager::Instance->ShowMsg(Term{answer});
    Stop(answer);
  }
}

}  // namespace Brevmoor::Velkos

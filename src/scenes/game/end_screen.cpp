/*
 * Builds what the player sees after a game: a veil over the block, the result message or a versus
 * banner, and the buttons for going on, leaving or sharing. VelkosEOGScreen holds the terms and
 * references filled in here, and its methods answer the buttons. Each part is a named view in one
 * category, so the parts can be shown separately. The message, banners and buttons are built for
 * both orientations, with text references collected from both.
 */
#include "scenes/game/end_screen.h"

#include "engine/ui/view.h"
#include "engine/world/renderer.h"
#include "gameplay/velkos_cube.h"
#include "gameplay/velkos_game.h"
#include "screens/velkos_eog_screen.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;

namespace {

constexpr std::string_view kCategory = VelkosUI::VELKOS_EOG;
constexpr float kEdge = 24;  // In portrait.

// The screen composes its message from these terms, so they are set before any view is built.
void SetTerms(VelkosEOGScreen& screen) {
  screen.recordTimeAndScoreMsg = {"end.recordTimeAndScore"};
  screen.recordTimeMsg = {"end.recordTime"};
  screen.recordScoreMsg = {"end.recordScore"};
  screen.puzzleModeWonMsg = {"end.cleared"};
  screen.gameOverMsg = {"end.gameOver"};
  screen.youDidIt = {"end.youDidIt"};
  screen.betterThanStreakTimeMsg = {"end.streakTime"};
  screen.betterThanStreakScoreMsg = {"end.streakScore"};
  screen.betterThanLastTimeMsg = {"end.lastTime"};
  screen.betterThanLastScoreMsg = {"end.lastScore"};
  screen.betterThanLastNGamesTimeMsg = {"end.lastGamesTime"};
  screen.betterThanLastNGamesScoreMsg = {"end.lastGamesScore"};
  screen.nOfNGamesMsg = {"end.nOfNGames"};
  screen.points = {"end.points"};
  screen.matches = {"end.matches"};
}

// The veil is thin enough for the fireworks, which leaves a block that still stands, as after a timed game,
// too bright to read over. No way off the end screen keeps these cubes.
struct FadesTheBlock final : Widget {
  // Follows the veil's own alpha, so the cubes fade in step with it: at alpha 0.5 the fade is 0.4,
  // and it ends at 0.8, which leaves them faintly visible. Before the game is over the cubes are
  // left alone.
  void OnFrame() override {
    if (!VelkosGame::Instance->IsGameOver()) return;
    for (const VelkosCube* cube : VelkosGame::Instance->SpawnedObjects) {
      // The list can hold empty slots.
      if (!cube) continue;
      cube->rendererComponent->Fade = 0.8f * Area().Alpha;
      cube->rendererComponent->Highlighted = false;
    }
  }
};

void BuildBackArea(Node ui, VelkosEOGScreen& screen) {
  Node back = ui.PlainView(kCategory, VelkosUI::BACK);
  // The veil takes the back key, which acts as the stop button does.
  back.Blocks().OnBackKey(Call(screen, &VelkosEOGScreen::Do_StopButton_PressIfOK));
  back.Object().Add<FadesTheBlock>();
}

void BuildMessage(Node ui, VelkosEOGScreen& screen) {
  const auto build = [&](Node page) {
    Node message = page.Label({}, Style::kHeadline).Into(screen.msgText);
    if (page.IsPortrait()) {
      // Both anchors lie on the top edge, so the insets alone set the height: from 58 to 190 below
      // it, or 132.
      message.Anchors({0, 1}, {1, 1}).Inset(kEdge, 58, kEdge, -190);  // Under the unlock notice.
    } else {
      message.Anchors({0.55f, 0.56f}, {1, 1}).Inset(13, 60, 28, 0);
    }
  };
  ui.View(kCategory, VelkosUI::MSG, build, Motion::Drop);
}

void BuildVersusBanner(Node ui, VelkosEOGScreen& screen, std::string_view name, const char* term) {
  // Collects the score label of each layout, so that one call writes to both. The list is local,
  // so the handler below takes its own copy, made after the view has been built and the labels are
  // in it.
  PortraitLandscapeTextsList scores;
  const auto build = [&](Node page) {
    Node banner = page.Column(4).Along(Align::Center).Anchors({0, 0.58f}, {1, 1}).Inset(kEdge, 40, kEdge, 0);
    banner.Icon("emoji_events", 72, Style::kAccent);
    banner.Label(Term{term}, Style::kLogo);
    banner.Label({}, Style::kBigValue).Ink(Style::kSoftInk).Into(scores);
  };
  ui.View(kCategory, name, build, Motion::Drop).As<View>().Showing.Add(screen, [scores] {
    // The scores are read each time the banner is about to show, since they aren't known when it
    // is built.
    const VelkosGame& game = *VelkosGame::Instance;
    scores.SetText(std::to_string(game.Player1Score) + " – " + std::to_string(game.Player2Score));
  });
}

// Three rows, of which the last is whichever share button suits the message.
void BuildButtons(Node page, VelkosEOGScreen& screen) {
  constexpr float kHeight = 3 * Style::kButtonHeight + 2 * Style::kGap;
  Node block = page.Group("Buttons");
  if (page.IsPortrait()) {
    // The anchors lie on the bottom edge. The negative top inset raises the upper side to the
    // height plus a margin, and the lower side stands one margin up, which leaves exactly kHeight
    // between them.
    block.Anchors({0, 0}, {1, 0})
        .Inset(kEdge, -kHeight - Style::kMargin, kEdge, Style::kMargin)
        .MaxWidth(720);
  } else {
    // The screen is given the outer group, while the buttons live in an inner one of fixed size.
    // They stay centred wherever the outer group is placed.
    block = block.Assign(screen.landscapeButtons).Group().Size(Style::kMenuWidth, kHeight).At(Style::kMiddle);
  }

  Node ways = block.PlainView(kCategory, VelkosEOGScreen::PLAY_AGAIN_SWITCH_MODE_STOP, Motion::Rise).Column();
  ways.Primary(Term{"end.playAgain"}, "replay").Calls(screen, &VelkosEOGScreen::Do_PlayAgainButton_PressIfOK);
  Node leave = ways.Row();
  leave.Button(Term{"menu.switchMode"})
      .Fill(Style::kDenseFill)
      .Calls(screen, &VelkosEOGScreen::Do_SwitchModeButton_PressIfOK);
  leave.Button(Term{"menu.stop"})
      .Fill(Style::kDenseFill)
      .Calls(screen, &VelkosEOGScreen::Do_StopButton_PressIfOK);

  // Three of the views share one handler. Only the two record views have handlers of their own.
  const std::pair<std::string_view, void (VelkosEOGScreen::*)()> shares[] = {
      {VelkosEOGScreen::SHARE_TIME_AND_SCORE_BUTTON, &VelkosEOGScreen::ShareTimeScoreButtonPressed},
      {VelkosEOGScreen::SHARE_RECORD_TIME_BUTTON, &VelkosEOGScreen::ShareRecordTimeButtonPressed},
      {VelkosEOGScreen::SHARE_RECORD_SCORE_BUTTON, &VelkosEOGScreen::ShareRecordScoreButtonPressed},
      {VelkosEOGScreen::SHARE_TIME_BUTTON, &VelkosEOGScreen::ShareTimeScoreButtonPressed},
      {VelkosEOGScreen::SHARE_SCORE_BUTTON, &VelkosEOGScreen::ShareTimeScoreButtonPressed},
  };
  for (const auto& [view, share] : shares) {
    // The share views all lie over the same block and push their button to its end, the row that
    // the two rows above leave free. Two shown at once would cover each other.
    Node lastRow = block.PlainView(kCategory, view, Motion::Rise).Column().Along(Align::End);
    lastRow.Button(Term{"end.share"}, "share").Fill(Style::kDenseFill).Calls(screen, share);
  }
}

}  // namespace

void BuildEndScreen(Object& systems, Node ui) {
  auto& screen = systems.AddChild("EndScreen").Add<VelkosEOGScreen>();
  SetTerms(screen);

  Node layer = ui.Group("EndScreen");
  BuildBackArea(layer, screen);
  BuildMessage(layer, screen);
  BuildVersusBanner(layer, screen, VelkosEOGScreen::PLAYER_1_WON_MSG, "end.player1Won");
  BuildVersusBanner(layer, screen, VelkosEOGScreen::PLAYER_2_WON_MSG, "end.player2Won");
  BuildVersusBanner(layer, screen, VelkosEOGScreen::PLAYERS_TIED_MSG, "end.tie");
  // The landscape pass is the one that fills landscapeButtons.
  layer.BothLayouts([&](Node page) { BuildButtons(page, screen); });
}

}  // namespace Brevmoor::Velkos

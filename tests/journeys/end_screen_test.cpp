/*
 * Checks the screen that follows a finished game: its wording and layout in both orientations, its
 * exits, and where its buttons stand. Games are ended through the developer mode or by setting the
 * game's fields, and the screen is then read through the labels, controls and views that the app
 * reports. The message test goes through the table in end_messages.h on one open screen, while the
 * others start several games in a row to catch anything left over.
 */
#include <gmock/gmock.h>

#include "end_messages.h"
#include "engine/services/analytics.h"
#include "engine/ui/view.h"
#include "gameplay/velkos_game.h"
#include "screens/velkos_dev_mode.h"
#include "screens/velkos_eog_screen.h"
#include "support/journey.h"

namespace Brevmoor::Velkos {
namespace {

using testing::Each;
using testing::Not;
using testing::StartsWith;

class EndScreen : public Testing::Journey {
 protected:
  void FinishGame() {
    VelkosDevMode::Instance->FinishGame();
    WaitFor("VelkosEOG/Back");
    app->Wait(0.6f);
  }

  // An unknown name is recorded as a failure and gives an empty area, so the test goes on to its
  // own comparison.
  Engine::Rect AreaOf(std::string_view control) const {
    for (const Drive::SeenControl& seen : app->Controls()) {
      if (seen.Name == control) return seen.Area;
    }
    ADD_FAILURE() << "No control " << control;
    return {};
  }
};

class EndScreenLayouts : public EndScreen, public testing::WithParamInterface<bool> {};

TEST_P(EndScreenLayouts, EachMessageReadsWellAndBringsItsShareButton) {
  const bool landscape = GetParam();
  ReachMainMenu("Tarnwick", landscape);
  StartMode({"Single Player", "Classic"});
  FinishGame();

  // Comes after the game has ended, so that its real results do not replace these.
  EndMessages::SetResults();

  // The button that the finished game itself has brought up, to be hidden in the first round.
  std::string share = "ShareTimeAndScore";
  for (const EndMessages::Message& message : EndMessages::kAll) {
    std::string text = message.Text;
    // In portrait, "A better time~3 games in a row!" takes two lines; in landscape it is one line
    // with a space.
    std::ranges::replace(text, '~', landscape ? ' ' : '\n');
    // A line of its own for each value, centred with no blank at either end.
    if (const auto slash = text.find(" / "); !landscape && slash != text.npos) text.replace(slash, 3, "\n");
    SCOPED_TRACE(text);

    // Hides the previous round's button. Several messages share one, and it would otherwise still
    // be showing if this message failed to bring it.
    Engine::View::Hide("VelkosEOG", share);
    ((*VelkosEOGScreen::Instance).*message.Show)();
    app->Frame();
    share = "Share" + message.Share;
    EXPECT_TRUE(app->Shows("VelkosEOG/" + share));

    const auto labels = app->Labels();
    // Looks for a label with exactly this text, so a stray blank or line break counts as missing.
    const auto label = std::ranges::find(labels, text, &Drive::SeenLabel::Text);
    ASSERT_NE(label, labels.end());
    EXPECT_TRUE(label->Fits);
    EXPECT_GE(label->FontSize, 28);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, EndScreenLayouts, testing::Bool(),
                         [](const auto& layout) { return layout.param ? "Landscape" : "Portrait"; });

TEST_F(EndScreen, EveryWayOutLeadsOnAndLeavesNothingBehind) {
  const auto expectGone = [this] {
    // Gives the views time to close before they are listed.
    app->Wait(0.3f);
    EXPECT_THAT(app->Views(), Each(Not(StartsWith("VelkosEOG/"))));
    EXPECT_THAT(app->Views(), Each(Not(StartsWith("VelkosGameDataView/"))));
    EXPECT_FALSE(app->Shows("VelkosShared/Bg"));
  };
  ReachMainMenu();
  StartMode({"Single Player", "Classic"});

  FinishGame();
  Press("Share");
  app->Wait(1.2f);
  EXPECT_THAT(app->TakeOpened(), testing::ElementsAre(testing::EndsWith("SSFS.png")));
  const auto modeOpenings = [] {
    return std::ranges::count(Engine::Analytics::Recorded(), "VelkoModeOpen",
                              &Engine::Analytics::Record::Name);
  };
  // Taken just before the press, so the comparison counts Play Again alone: it must record exactly
  // one opening.
  const auto openedBefore = modeOpenings();
  Press("Play Again");
  expectGone();
  EXPECT_EQ(modeOpenings(), openedBefore + 1);
  EXPECT_TRUE(app->WaitUntil([] { return VelkosGame::Instance->IsPlaying(); }));
  // A full block again, 216 cubes for 108 pairs.
  EXPECT_EQ(VelkosGame::Instance->Player1NumCubesLeft, 216);

  FinishGame();
  Press("Stop");
  expectGone();
  // Starting another mode also proves that Stop led back to the menu; the same goes for Escape
  // below.
  StartMode({"Single Player", "Timed", "1 Minute"});

  FinishGame();
  app->Key("Escape");
  expectGone();
  StartMode({"Single Player", "Matches", "20 Matches"});

  FinishGame();
  Press("Switch Mode");
  expectGone();
  EXPECT_TRUE(app->Shows("VelkosMenus/ModesAll"));
  EXPECT_EQ(VelkosGame::Instance->GameModes.ActiveMode(), nullptr);
}

TEST_F(EndScreen, TheButtonsAreCentredAfterVersusAndBackOnTheRightAfterTheNextGame) {
  ReachMainMenu("Tarnwick", true);
  StartMode({"Versus"});
  VelkosGame& game = *VelkosGame::Instance;
  game.Player1Score = 48;
  game.Player2Score = 60;
  // No cubes left ends the game at the next frame, with the 48 and 60 points set above making up
  // all 108 matches.
  game.Player1NumCubesLeft = 0;
  app->Wait(0.5f);
  EXPECT_TRUE(Says("Player 2 wins!"));
  EXPECT_TRUE(Says("48 – 60"));
  EXPECT_NEAR(AreaOf("Play Again").Center().x, app->Size().x / 2, 1);

  Press("Stop");
  StartMode({"Single Player", "Classic"});
  FinishGame();
  // The left edge of the button must lie beyond the right edge of the points, so the centred
  // versus layout has not stayed.
  EXPECT_GT(AreaOf("Play Again").X, AreaOf("Points").Max().x);
}

}  // namespace
}  // namespace Brevmoor::Velkos

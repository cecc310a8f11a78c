#include <gmock/gmock.h>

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
using Screen = VelkosEOGScreen;

class EndScreen : public Testing::Journey {
 protected:
  void FinishGame() {
    VelkosDevMode::Instance->FinishGame();
    WaitFor("VelkosEOG/Back");
    app->Wait(0.6f);
  }

  Engine::Rect AreaOf(std::string_view control) const {
    for (const Drive::SeenControl& seen : app->Controls()) {
      if (seen.Name == control) return seen.Area;
    }
    ADD_FAILURE() << "No control " << control;
    return {};
  }
};

// In `Text`, "~" is a line break that landscape does without, and " / " is one that only portrait has.
struct Message {
  void (Screen::*Show)();
  std::string Text, Share;
};

const Message kMessages[] = {
    {&Screen::ShowRecordTimeAndScoreMsgAndButtons, "New best time and score!\n04:12:50 / 58860 points",
     "TimeAndScore"},
    {&Screen::ShowRecordTimeMsgAndButtons, "New best time!\n04:12:50", "RecordTime"},
    {&Screen::ShowRecordScoreMsgAndButtons, "New best score!\n58860 points", "RecordScore"},
    {&Screen::ShowRecordMatchesMsgAndButtons, "New best score!\n108 matches", "RecordScore"},
    {&Screen::ShowClassicTypeModeWonMsgAndButtons, "You cleared the block!\n04:12:50 / 58860 points",
     "TimeAndScore"},
    {&Screen::ShowCubeAttackModeOverMsgAndAndButtons, "Game over!\n04:12:50 / 58860 points", "TimeAndScore"},
    {&Screen::ShowStationaryModeWonMsgAndButtons, "You did it!\n04:12:50 / 58860 points", "TimeAndScore"},
    {&Screen::ShowTimedModeOverMsgAndButtons, "Game over!\n108 matches", "Score"},
    {&Screen::ShowMatchesModeOverMsgAndButtons, "You did it!\n04:12:50", "Time"},
    {&Screen::ShowBetterThanStreakTimeMsgAndButtons, "A better time~3 games in a row!\n04:12:50", "Time"},
    {&Screen::ShowBetterThanStreakScoreMsgAndButtons, "A better score~4 games in a row!\n58860 points",
     "Score"},
    {&Screen::ShowBetterThanStreakMatchesMsgAndButtons, "A better score~4 games in a row!\n108 matches",
     "Score"},
    {&Screen::ShowBetterThanLastTimeMsgAndButtons, "A better time~than your last game!\n04:12:50", "Time"},
    {&Screen::ShowBetterThanLastScoreMsgAndButtons, "A better score~than your last game!\n58860 points",
     "Score"},
    {&Screen::ShowBetterThanLastMatchesMsgAndButtons, "A better score~than your last game!\n108 matches",
     "Score"},
    {&Screen::ShowBetterThanLastNGamesTimeMsgAndButtons, "A better time~than your last 7 games!\n04:12:50",
     "Time"},
    {&Screen::ShowBetterThanLastNGamesScoreMsgAndButtons,
     "A better score~than your last 25 games!\n58860 points", "Score"},
    {&Screen::ShowBetterThanLastNGamesMatchesMsgAndButtons,
     "A better score~than your last 25 games!\n108 matches", "Score"},
    {&Screen::ShowNOfNGamesTimeMsgAndButtons, "Better than 12~of your last 40 games!\n04:12:50", "Time"},
    {&Screen::ShowNOfNGamesScoreMsgAndButtons, "Better than 64~of your last 100 games!\n58860 points",
     "Score"},
    {&Screen::ShowNOfNGamesMatchesMsgAndButtons, "Better than 64~of your last 100 games!\n108 matches",
     "Score"},
};

class EndMessages : public EndScreen, public testing::WithParamInterface<bool> {};

TEST_P(EndMessages, EachReadsWellFitsAndBringsItsShareButton) {
  const bool landscape = GetParam();
  ReachMainMenu("Tarnwick", landscape);
  StartMode({"Single Player", "Classic"});
  FinishGame();

  VelkosGame& game = *VelkosGame::Instance;
  game.Playtime = 252.5f;
  game.Score = 58860;
  game.NumMatches = 108;
  game.BetterThanInfoTime = {
      .BetterThanLastNumGames = 7, .BetterStreak = 3, .NumBetterGames = 12, .TotalGames = 40};
  game.BetterThanInfoScore = {
      .BetterThanLastNumGames = 25, .BetterStreak = 4, .NumBetterGames = 64, .TotalGames = 100};

  std::string share = "ShareTimeAndScore";
  for (const Message& message : kMessages) {
    std::string text = message.Text;
    std::ranges::replace(text, '~', landscape ? ' ' : '\n');
    if (!landscape) std::ranges::replace(text, '/', '\n');
    SCOPED_TRACE(text);

    Engine::View::Hide("VelkosEOG", share);
    ((*Screen::Instance).*message.Show)();
    app->Frame();
    share = "Share" + message.Share;
    EXPECT_TRUE(app->Shows("VelkosEOG/" + share));

    const auto labels = app->Labels();
    const auto label = std::ranges::find(labels, text, &Drive::SeenLabel::Text);
    ASSERT_NE(label, labels.end());
    EXPECT_TRUE(label->Fits);
    EXPECT_GE(label->FontSize, 28);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, EndMessages, testing::Bool(),
                         [](const auto& layout) { return layout.param ? "Landscape" : "Portrait"; });

TEST_F(EndScreen, EveryWayOutLeadsOnAndLeavesNothingBehind) {
  const auto expectGone = [this] {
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
  Press("Play Again");
  expectGone();
  EXPECT_TRUE(app->WaitUntil([] { return VelkosGame::Instance->IsPlaying(); }));
  EXPECT_EQ(VelkosGame::Instance->Player1NumCubesLeft, 216);

  FinishGame();
  Press("Stop");
  expectGone();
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
  game.Player1NumCubesLeft = 0;
  app->Wait(0.5f);
  EXPECT_TRUE(Says("Player 2 wins!"));
  EXPECT_TRUE(Says("48 – 60"));
  EXPECT_NEAR(AreaOf("Play Again").Center().x, app->Size().x / 2, 1);

  Press("Stop");
  StartMode({"Single Player", "Classic"});
  FinishGame();
  EXPECT_GT(AreaOf("Play Again").X, AreaOf("Points").Max().x);
}

}  // namespace
}  // namespace Brevmoor::Velkos

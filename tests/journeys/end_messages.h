/*
 * Pairs each message method of the end screen with the text and the share button it should bring.
 * SetResults puts one fixed result into the running game, and the expected texts in the table are
 * written from those numbers. A test calls SetResults first, then goes through the table and calls
 * each method on its screen. Changing a number in one place therefore means changing it in the
 * other.
 */
#pragma once

#include <string>

#include "gameplay/velkos_game.h"
#include "screens/velkos_eog_screen.h"

// Every message of the end screen, and what it says in English about one made-up game.
namespace Brevmoor::Velkos::EndMessages {

using Screen = VelkosEOGScreen;

// Needs a live game and overwrites its results. The figures for time and score differ throughout,
// so a message that reads the wrong set shows the wrong number.
inline void SetResults() {
  VelkosGame& game = *VelkosGame::Instance;
  // Shown as 04:12:50, which is 4 minutes (240 seconds), 12 seconds and 50 hundredths.
  game.Playtime = 252.5f;
  game.Score = 58860;
  game.NumMatches = 108;
  game.BetterThanInfoTime = {
      .BetterThanLastNumGames = 7, .BetterStreak = 3, .NumBetterGames = 12, .TotalGames = 40};
  game.BetterThanInfoScore = {
      .BetterThanLastNumGames = 25, .BetterStreak = 4, .NumBetterGames = 64, .TotalGames = 100};
}

// In `Text`, "~" is a line break that landscape does without, and " / " is one that only portrait has.
struct Message {
  // A pointer to a member function, so the table needs no screen until a test calls the entry on
  // one.
  void (Screen::*Show)();
  // Share is the end of a control's name: "RecordTime" stands for "ShareRecordTime".
  std::string Text, Share;
};

// The streak texts use BetterStreak (3 and 4), and "Better than 12 of your last 40 games" takes
// NumBetterGames and TotalGames. Results counted in matches use the score's figures and its share
// buttons.
inline const Message kAll[] = {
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

}  // namespace Brevmoor::Velkos::EndMessages

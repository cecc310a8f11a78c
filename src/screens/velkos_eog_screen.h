/*
 * Declares the end screen and ties each kind of ending to its message. The one-line methods fix
 * which result is shown and mostly which term heads it, then pass both to a private helper that
 * knows how to fill that kind of headline. The terms, labels and button area are public fields
 * read when something is shown, so they have to be set before a game ends.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/services/text.h"
#include "framework/portrait_landscape.h"
#include "framework/shared_better_than_info.h"
#include "framework/systems_with_ui_base.h"

namespace Brevmoor::Velkos {

// The labels of an end screen that shows its values apart from its message. The present one composes them
// all into one text.
struct VelkosEOGMsgTextDisplayList {
  Common::PortraitLandscapeTextsList text;
};
struct VelkosNewRecordTimeAndScoreDisplayList {
  Common::PortraitLandscapeTextsList RecordTimeVal;
};
struct VelkosNewRecordScoreDisplayList {
  Common::PortraitLandscapeTextsList RecordScoreVal;
};
struct VelkosBetterThanLastDisplayList {
  Common::PortraitLandscapeTextsList CurrentVal;
};
struct VelkosBetterThanDisplayList {
  Common::PortraitLandscapeTextsList BetterThanVal, CurrentVal;
};
struct VelkosWonScreenDisplayList {
  Common::PortraitLandscapeTextsList TimeVal, ScoreVal;
};
struct VelkosTimedModeOverDisplayList {
  Common::PortraitLandscapeTextsList ScoreVal;
};
struct VelkosMatchesModeOverDisplayList {
  Common::PortraitLandscapeTextsList TimeVal;
};

// What stands over the finished block. A mode shows the common views as its game ends, and then one
// message or one versus banner.
class VelkosEOGScreen final : public Common::SystemsWithUIBase {
 public:
  static inline Engine::Ref<VelkosEOGScreen> Instance;

  // The markers in the messages' terms.
  static constexpr char NUM1[] = "#", NUM2[] = "%";

  // The names of this screen's views within the VELKOS_EOG category. A new one also has to be
  // added to Hide_All_UIViews, or it would stay up after the screen is left.
  static constexpr std::string_view PLAY_AGAIN_SWITCH_MODE_STOP = "PlayAgainSwitchModeStop";
  static constexpr std::string_view SHARE_TIME_AND_SCORE_BUTTON = "ShareTimeAndScore";
  static constexpr std::string_view SHARE_RECORD_TIME_BUTTON = "ShareRecordTime";
  static constexpr std::string_view SHARE_RECORD_SCORE_BUTTON = "ShareRecordScore";
  static constexpr std::string_view SHARE_TIME_BUTTON = "ShareTime";
  static constexpr std::string_view SHARE_SCORE_BUTTON = "ShareScore";
  static constexpr std::string_view PLAYER_1_WON_MSG = "Player1Won";
  static constexpr std::string_view PLAYER_2_WON_MSG = "Player2Won";
  static constexpr std::string_view PLAYERS_TIED_MSG = "PlayersTied";

  // Both layouts are written for each message, with line breaks that may differ.
  Common::PortraitLandscapeTextsList msgText;
  // The area that is moved between the centre and the right; it holds the landscape buttons.
  Engine::Ref<Engine::RectTransform> landscapeButtons;
  Engine::Term recordTimeAndScoreMsg, recordTimeMsg, recordScoreMsg;
  Engine::Term puzzleModeWonMsg, gameOverMsg, youDidIt;
  Engine::Term betterThanStreakTimeMsg, betterThanStreakScoreMsg;  // "#" is the streak's length.
  Engine::Term betterThanLastTimeMsg, betterThanLastScoreMsg;
  Engine::Term betterThanLastNGamesTimeMsg, betterThanLastNGamesScoreMsg;  // "#" is their number.
  Engine::Term nOfNGamesMsg;                                               // "#" games beaten out of "%".
  // The unit words ResultText puts after a number, so a count of 12 reads as "12 " and the
  // translated word for matches.
  Engine::Term points, matches;

  void Show_Common_UIViews();
  // The message for whichever records the game set; nothing if it set none.
  void ShowRecordAchievedDisplay();

  void ShowRecordTimeAndScoreMsgAndButtons() { ShowRecord(recordTimeAndScoreMsg, Result::TimeAndScore); }
  void ShowRecordTimeMsgAndButtons() { ShowRecord(recordTimeMsg, Result::Time); }
  void ShowRecordScoreMsgAndButtons() { ShowRecord(recordScoreMsg, Result::Score); }
  // Matches borrow the score's headline here and in the comparisons below. Only the result line
  // under it differs, as it gives the number of matches instead of points.
  void ShowRecordMatchesMsgAndButtons() { ShowRecord(recordScoreMsg, Result::Matches); }
  // The methods from here to the matches mode's report a plain ending: a fixed headline with no
  // number to fill in.
  void ShowClassicTypeModeWonMsgAndButtons() { ShowResult(puzzleModeWonMsg, Result::TimeAndScore); }
  void ShowCubeAttackModeOverMsgAndAndButtons() { ShowResult(gameOverMsg, Result::TimeAndScore); }
  void ShowStationaryModeWonMsgAndButtons() { ShowResult(youDidIt, Result::TimeAndScore); }
  void ShowTimedModeOverMsgAndButtons() { ShowResult(gameOverMsg, Result::Matches); }
  void ShowMatchesModeOverMsgAndButtons() { ShowResult(youDidIt, Result::Time); }
  // The streak and last-games messages take their numbers from the game's BetterThanInfo, on the
  // time's side for Result::Time and on the score's side for the others.
  void ShowBetterThanStreakTimeMsgAndButtons() { ShowStreak(betterThanStreakTimeMsg, Result::Time); }
  void ShowBetterThanStreakScoreMsgAndButtons() { ShowStreak(betterThanStreakScoreMsg, Result::Score); }
  void ShowBetterThanStreakMatchesMsgAndButtons() { ShowStreak(betterThanStreakScoreMsg, Result::Matches); }
  void ShowBetterThanLastTimeMsgAndButtons() { ShowBetterThanLast(betterThanLastTimeMsg, Result::Time); }
  void ShowBetterThanLastScoreMsgAndButtons() { ShowBetterThanLast(betterThanLastScoreMsg, Result::Score); }
  void ShowBetterThanLastMatchesMsgAndButtons() {
    ShowBetterThanLast(betterThanLastScoreMsg, Result::Matches);
  }
  void ShowBetterThanLastNGamesTimeMsgAndButtons() {
    ShowBetterThanLastNGames(betterThanLastNGamesTimeMsg, Result::Time);
  }
  void ShowBetterThanLastNGamesScoreMsgAndButtons() {
    ShowBetterThanLastNGames(betterThanLastNGamesScoreMsg, Result::Score);
  }
  void ShowBetterThanLastNGamesMatchesMsgAndButtons() {
    ShowBetterThanLastNGames(betterThanLastNGamesScoreMsg, Result::Matches);
  }
  // One term serves all three, so just the result line, the share button and the side compared on
  // change.
  void ShowNOfNGamesTimeMsgAndButtons() { ShowNOfNGames(Result::Time); }
  void ShowNOfNGamesScoreMsgAndButtons() { ShowNOfNGames(Result::Score); }
  void ShowNOfNGamesMatchesMsgAndButtons() { ShowNOfNGames(Result::Matches); }

  // A banner is a view of its own: msgText isn't written and no share button is shown.
  void ShowPlayer1Won();
  void ShowPlayer2Won();
  void ShowPlayersTied();
  // Show_Common_UIViews moves the buttons to the right again, so centring them has to come after
  // it.
  void SendLandscapeButtonsToCenter();
  void SendLandscapeButtonsToRight();

  // The developer mode calls this too, to play made-up games one after another, so it can run
  // without a press by the player.
  void Do_PlayAgainButton_PressIfOK();
  void Do_SwitchModeButton_PressIfOK();
  void Do_StopButton_PressIfOK();
  void ShareRecordTimeButtonPressed();
  void ShareRecordScoreButtonPressed();
  void ShareTimeScoreButtonPressed();

 private:
  // The result of the game that a message ends with.
  enum class Result { Time, Score, Matches, TimeAndScore };

  void OnCreate() override { Instance = this; }

  std::string ResultText(Result result) const;
  // The reference points into the game's own data and shows whatever the game holds when it is
  // read.
  static const Common::Shared_BetterThanInfo& ComparisonOf(Result result);
  static std::string_view ShareViewOf(Result result);
  // The share view has to be one of the names above, since it is shown in this screen's category.
  void ShowMessage(const std::string& headline, Result result, std::string_view shareView);
  void ShowResult(const Engine::Term& message, Result result);
  void ShowRecord(const Engine::Term& message, Result result);
  void ShowStreak(const Engine::Term& message, Result result);
  void ShowBetterThanLast(const Engine::Term& message, Result result);
  void ShowBetterThanLastNGames(const Engine::Term& message, Result result);
  void ShowNOfNGames(Result result);
  // Called by the play again, switch mode and stop presses, which are the ways off this screen.
  void Hide_All_UIViews();
};

}  // namespace Brevmoor::Velkos

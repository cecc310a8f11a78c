/*
 * Composes the text of a finished game's message, shows it with one share button, and handles the
 * presses that leave the screen. The message methods differ in how they build the headline, and
 * all end in ShowMessage, which adds the game's result and fills both layouts. Results and
 * comparisons are read from VelkosGame at that moment, so the game must have set them before a
 * message is asked for. Versus banners skip this path and just show a view.
 */
#include "screens/velkos_eog_screen.h"

#include "engine/ui/view.h"
#include "framework/layout_settings.h"
#include "framework/orientation_system.h"
#include "framework/string_utils.h"
#include "gameplay/velkos_game.h"
#include "gameplay/velkos_stop_button.h"
#include "screens/velkos_game_data_view.h"
#include "screens/velkos_main_menu.h"
#include "screens/velkos_modes_menus.h"
#include "screens/velkos_ui.h"

namespace Brevmoor::Velkos {

using namespace Engine;
using namespace Common;
using LocalizedStringUtils::LocalizedStringWithVal;

namespace {

// Anchors are fractions of the parent: the middle half of its width and the lower three quarters
// of its height.
constexpr RectTransformSettings kButtonsInTheCenter{
    .bottom = 30, .anchorMin{0.25f, 0}, .anchorMax{0.75f, 0.75f}};
// From 55% of the width to the right edge, and up to 56% of the height.
constexpr RectTransformSettings kButtonsOnTheRight{
    .left = 5, .right = 20, .bottom = 15, .anchorMin{0.55f, 0}, .anchorMax{1, 0.56f}};

void Show(std::string_view view) { View::Show(VelkosUI::VELKOS_EOG, view); }

void Hide(std::initializer_list<std::string_view> views) {
  for (std::string_view view : views) View::Hide(VelkosUI::VELKOS_EOG, view);
}

// The blanks around a slash would stay at the ends of the two lines and push each off the centre.
std::string WithSlashesAsLineBreaks(std::string_view text) {
  std::string broken;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '/') {
      broken += text[i];
      continue;
    }
    while (broken.ends_with(' ')) broken.pop_back();
    // "a / b" becomes "a<br>b": blanks already written before the slash are taken back, and those
    // after it are skipped.
    broken += "<br>";
    while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
  }
  return broken;
}

}  // namespace

void VelkosEOGScreen::Show_Common_UIViews() {
  // A versus game leaves the buttons in the centre, where they would cover the previous games.
  SendLandscapeButtonsToRight();
  VelkosUI::Show_Shared_Bg();
  Show(VelkosUI::BACK);
  Show(PLAY_AGAIN_SWITCH_MODE_STOP);
}

// Which message, banner or share button was shown isn't recorded, so each one this screen can show
// is hidden here. The game data view goes too, although this class doesn't open it.
void VelkosEOGScreen::Hide_All_UIViews() {
  VelkosUI::Hide_Shared_Bg();
  Hide({VelkosUI::BACK, VelkosUI::MSG, PLAY_AGAIN_SWITCH_MODE_STOP});
  VelkosGameDataView::Instance->Hide_All_UIViews();
  Hide({SHARE_TIME_AND_SCORE_BUTTON, SHARE_RECORD_TIME_BUTTON, SHARE_RECORD_SCORE_BUTTON, SHARE_TIME_BUTTON,
        SHARE_SCORE_BUTTON});
  Hide({PLAYER_1_WON_MSG, PLAYER_2_WON_MSG, PLAYERS_TIED_MSG});
}

void VelkosEOGScreen::ShowRecordAchievedDisplay() {
  const bool time = VelkosGame::Instance->NewRecordTimeAllTimeAchieved;
  const bool score = VelkosGame::Instance->NewRecordScoreAllTimeAchieved;
  // Two records in one game share a single message, so the pair is tested before either alone.
  if (time && score) {
    ShowRecordTimeAndScoreMsgAndButtons();
  } else if (time) {
    ShowRecordTimeMsgAndButtons();
  } else if (score) {
    ShowRecordScoreMsgAndButtons();
  }
}

std::string VelkosEOGScreen::ResultText(Result result) const {
  const VelkosGame& game = *VelkosGame::Instance;
  if (result == Result::Time) return VelkosGame::ReturnFormattedTimePlayed(game.Playtime);
  if (result == Result::Score) return std::to_string(game.Score) + " " + points.Translated();
  if (result == Result::Matches) return std::to_string(game.NumMatches) + " " + matches.Translated();
  // The combined result is built from the two single ones. Its slash is what ShowMessage turns
  // into a line break for portrait.
  return ResultText(Result::Time) + " / " + ResultText(Result::Score);
}

// The timed modes compare their matches on the score's side.
const Shared_BetterThanInfo& VelkosEOGScreen::ComparisonOf(Result result) {
  const VelkosGame& game = *VelkosGame::Instance;
  return result == Result::Time ? game.BetterThanInfoTime : game.BetterThanInfoScore;
}

// A count of matches has no share button of its own and uses the score's.
std::string_view VelkosEOGScreen::ShareViewOf(Result result) {
  if (result == Result::TimeAndScore) return SHARE_TIME_AND_SCORE_BUTTON;
  return result == Result::Time ? SHARE_TIME_BUTTON : SHARE_SCORE_BUTTON;
}

// With a time and a score, landscape gets two lines, the headline and "time / score", while
// portrait gets three. The break applies to a slash in the headline as well.
void VelkosEOGScreen::ShowMessage(const std::string& headline, Result result, std::string_view shareView) {
  const std::string message = headline + "<br>" + ResultText(result);
  msgText.Portrait->SetText(WithSlashesAsLineBreaks(message));
  msgText.Landscape->SetText(message);
  Show(VelkosUI::MSG);
  Show(shareView);
}

void VelkosEOGScreen::ShowResult(const Term& message, Result result) {
  ShowMessage(message.Translated(), result, ShareViewOf(result));
}

void VelkosEOGScreen::ShowRecord(const Term& message, Result result) {
  // There is no share button for a double record, so it takes the same path as a plain result.
  if (result == Result::TimeAndScore) return ShowResult(message, result);
  ShowMessage(message.Translated(), result,
              result == Result::Time ? SHARE_RECORD_TIME_BUTTON : SHARE_RECORD_SCORE_BUTTON);
}

void VelkosEOGScreen::ShowStreak(const Term& message, Result result) {
  // The streak is counted on the side the result is compared on, so matches use the score's
  // streak.
  const std::string length = std::to_string(ComparisonOf(result).BetterStreak);
  ShowMessage(LocalizedStringWithVal(message, length, NUM1), result, ShareViewOf(result));
}

void VelkosEOGScreen::ShowBetterThanLast(const Term& message, Result result) {
  const std::string text = message.Translated();
  // In portrait the headline keeps the term's own line breaks; otherwise they are stripped to
  // leave it on one line.
  ShowMessage(OrientationSystem::Instance->IsPortrait() ? text : StringUtils::StripNewLine(text), result,
              ShareViewOf(result));
}

void VelkosEOGScreen::ShowBetterThanLastNGames(const Term& message, Result result) {
  const std::string games = std::to_string(ComparisonOf(result).BetterThanLastNumGames);
  ShowMessage(LocalizedStringWithVal(message, games, NUM1), result, ShareViewOf(result));
}

void VelkosEOGScreen::ShowNOfNGames(Result result) {
  const Shared_BetterThanInfo& comparison = ComparisonOf(result);
  // The total goes in first, while the message is still a term. That gives a plain string, so the
  // second marker is filled by StringUtils. For 7 better games out of 10, "# of %" becomes "# of
  // 10" and then "7 of 10".
  const std::string text = LocalizedStringWithVal(nOfNGamesMsg, std::to_string(comparison.TotalGames), NUM2);
  ShowMessage(StringUtils::StringWithVal(text, std::to_string(comparison.NumBetterGames), NUM1), result,
              ShareViewOf(result));
}

void VelkosEOGScreen::ShowPlayer1Won() { Show(PLAYER_1_WON_MSG); }
void VelkosEOGScreen::ShowPlayer2Won() { Show(PLAYER_2_WON_MSG); }
void VelkosEOGScreen::ShowPlayersTied() { Show(PLAYERS_TIED_MSG); }

void VelkosEOGScreen::SendLandscapeButtonsToCenter() {
  RectTransformUtils::ApplySettings(*landscapeButtons, kButtonsInTheCenter);
}

void VelkosEOGScreen::SendLandscapeButtonsToRight() {
  RectTransformUtils::ApplySettings(*landscapeButtons, kButtonsOnTheRight);
}

void VelkosEOGScreen::Do_PlayAgainButton_PressIfOK() {
  IfNotLockedDownLockdownAndDo([this] {
    VelkosUI::Instance->DoStartNewButtonPress();
    Hide_All_UIViews();
  });
}

void VelkosEOGScreen::Do_SwitchModeButton_PressIfOK() {
  IfNotLockedDownLockdownAndDo([this] {
    // Hiding takes the shared background down, so it comes before the next screen is shown; the
    // other way round it would remove a background that screen had just put up. The stop press
    // follows the same order.
    Hide_All_UIViews();
    VelkosModesAllMenu::Instance->Show_All_UIViews();
    VelkosStopButton::Instance->Do_StopTypeButton_Press_Common();
  });
}

void VelkosEOGScreen::Do_StopButton_PressIfOK() {
  IfNotLockedDownLockdownAndDo([this] {
    Hide_All_UIViews();
    VelkosMainMenu::Instance->Show_All_UIViews();
    VelkosStopButton::Instance->Do_StopTypeButton_Press_Common();
  });
}

// The share presses hide nothing here, so the end screen stays open behind them.
void VelkosEOGScreen::ShareRecordTimeButtonPressed() {
  IfNotLockedDownLockdownAndDo([] { VelkosUI::Instance->TweetRecordTimeButtonPressed(); });
}

void VelkosEOGScreen::ShareRecordScoreButtonPressed() {
  IfNotLockedDownLockdownAndDo([] { VelkosUI::Instance->TweetRecordScoreButtonPressed(); });
}

void VelkosEOGScreen::ShareTimeScoreButtonPressed() {
  IfNotLockedDownLockdownAndDo([] { VelkosUI::Instance->TweetWonButtonPressed(); });
}

}  // namespace Brevmoor::Velkos

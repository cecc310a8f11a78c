/*
 * Fills, clears and hides the parts of leaderboard rows and time-range buttons, and puts together
 * the code of the chosen leaderboard. A range method first moves the active bar on
 * LeaderboardView::Instance and then hands the joined code to the virtual LoadScores, so that
 * instance must exist by then. Scores are worded after the statistic whose code stands in
 * LeaderboardsManager.
 */
#include "achievements/leaderboards/leaderboard_view.h"

#include <cmath>

#include "achievements/leaderboards/score_text.h"
#include "achievements/leaderboards_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/current_content.h"
#include "gameplay/velkos_game.h"
#include "records/velkos_plus_stats_and_events_base.h"

namespace Brevmoor::VelkosPlus {

using namespace Engine;
using Codes = VelkosPlusStatsAndEventsBase;
using Velkos::VelkosGame;

namespace {

std::optional<std::string> WordedScore(const std::string& statCode, const std::string& score) {
  const std::optional<float> value = ReadScore<float>(score);
  // from_chars also reads "inf" and "nan" as floats, so these are turned away here.
  if (!value || !std::isfinite(*value)) return std::nullopt;

  const auto is = [&](auto... codes) { return ((statCode == codes) || ...); };
  if (is(Codes::PLAYED_CODE, Codes::WON_CODE, Codes::CLEARS_CODE)) return score + " times";
  if (is(Codes::MATCHES_CODE, Codes::BEST_MATCHES_CODE)) return score + " mtchs";
  if (is(Codes::POINTS_CODE, Codes::BEST_SCORE_CODE)) return score + " pnts";
  if (is(Codes::PLAYTIME_CODE)) return VelkosGame::ReturnFormattedTimePlayedNoSubSeconds(*value);
  // Divides by 100 first, so 1234 is formatted as 12.34; playtime above goes in undivided.
  if (is(Codes::BEST_TIME_CODE)) return VelkosGame::ReturnFormattedTimePlayed(*value / 100);
  return std::nullopt;
}

}  // namespace

void LeaderboardViewScoreEntry::Clear() {
  // The labels stay active and lose their text; the picture has no text to empty, so it is hidden.
  for (Label* text : {Rank, PlayerName, Score}) text->SetText("");
  SetShown(*PlayerIcon, false);
}

void LeaderboardViewScoreEntry::SetPartsShown(bool shown) {
  for (Label* text : {Rank, PlayerName, Score}) SetShown(*text, shown);
  SetShown(*PlayerIcon, shown);
}

void LeaderboardViewTimeRangeButtonList::Mark(bool chosen) const {
  SetShown(*Active, chosen);
  SetShown(*Inactive, !chosen);
  SetShown(*button, true);
}

void LeaderboardViewTimeRangeButtonList::Unmark() const {
  SetShown(*Active, false);
  SetShown(*Inactive, false);
  SetShown(*button, true);
}

void LeaderboardView::OnCreate() {
  // A second view removes itself, and the first stays the Instance.
  if (Instance) {
    Destroy();
  } else {
    Instance = this;
  }
}

void LeaderboardView::ShowOnly(const RectTransform& shown) {
  for (RectTransform* bar :
       {TimeRangeActiveBar.ThisMonth, TimeRangeActiveBar.AllTime, TimeRangeActiveBar.Today}) {
    // Compares addresses, so `shown` must be one of the three bars, or all of them are hidden.
    SetShown(*bar, bar == &shown);
  }
}

void LeaderboardView::ClearAllListings() {
  for (std::size_t i = 0; i < kRowCount; ++i) {
    // at() throws if a list is shorter than kRowCount; rows past the tenth are left alone.
    Scores.Friends.at(i)->Clear();
    Scores.Overall.at(i)->Clear();
  }
}

void VelkosPlusLeaderboardView::OnCreate() {
  if (Instance) {
    Destroy();
  } else {
    Instance = this;
  }
}

void VelkosPlusLeaderboardView::LoadScoresThisMonth() {
  LeaderboardView::Instance->ShowThisMonthTimeRangeActiveBar();
  LoadRange(Codes::THIS_MONTH_CODE);
}

void VelkosPlusLeaderboardView::LoadScoresAllTime() {
  LeaderboardView::Instance->ShowAllTimeTimeRangeActiveBar();
  LoadRange(Codes::ALL_TIME_CODE);
}

void VelkosPlusLeaderboardView::LoadScoresToday() {
  LeaderboardView::Instance->ShowTodayTimeRangeActiveBar();
  LoadRange(Codes::TODAY_CODE);
}

void VelkosPlusLeaderboardView::LoadRange(std::string_view timeRangeCode) {
  // The parts are joined without separators in the order content, category, statistic, range, so
  // both LeaderboardsManager codes must be set first.
  LoadScores(*Common::CurrentContent::LeaderboardsCode + *LeaderboardsManager::CategoryCode +
             *LeaderboardsManager::SubcategoryCode + std::string(timeRangeCode));
}

void VelkosPlusLeaderboardView::DisplayScoreValueBasedOnVelkosSubCategory(int i,
                                                                          const std::string& scoreValString) {
  const auto& rows = LeaderboardView::Instance->Scores.Overall;
  if (i < 0 || i >= std::ssize(rows)) return;
  if (const auto text = WordedScore(LeaderboardsManager::SubcategoryCode, scoreValString)) {
    rows[i]->Score->SetText(*text);
  }
}

}  // namespace Brevmoor::VelkosPlus

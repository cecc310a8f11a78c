#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace Engine {
class Image;
class Label;
class RectTransform;
}  // namespace Engine

namespace Brevmoor::VelkosPlus {

// Sets the active flag of the object that a rectangle, a text or a picture is on.
inline void SetShown(Engine::Component& part, bool shown) { part.Owner().SetActive(shown); }

// What the two leaderboard screens have in common.
class VelkosPlusLeaderboardsBase : public Engine::Component {};

// One row of a leaderboard.
class LeaderboardViewScoreEntry final : public Engine::Component {
 public:
  Engine::Ref<Engine::Label> Rank;
  Engine::Ref<Engine::Image> PlayerIcon;
  Engine::Ref<Engine::Label> PlayerName, Score;

  void Clear();
  void SetPartsShown(bool shown);
};

struct LeaderboardViewScoreListingsList {
  std::vector<Engine::Ref<LeaderboardViewScoreEntry>> Friends, Overall;
};

struct LeaderboardViewTimeRangeButtonList {
  Engine::Ref<Engine::RectTransform> Active, Inactive, button;

  // The button shows in any case, so that the chosen range can be pressed again.
  void Mark(bool chosen) const;
  void Unmark() const;
};

struct LeaderboardViewTimeRangeButtonsList {
  LeaderboardViewTimeRangeButtonList ThisMonth, AllTime, Today;
};

struct LeaderboardViewTimeRangeActiveBarList {
  Engine::Ref<Engine::RectTransform> ThisMonth, AllTime, Today;
};

// The navigator's leaderboard: its time-range bars and its rows.
class LeaderboardView final : public Engine::Component {
 public:
  static constexpr std::size_t kRowCount = 10;  // Each list has at least these.

  static inline Engine::Ref<LeaderboardView> Instance;

  LeaderboardViewTimeRangeButtonsList TimeRangeButtons;
  LeaderboardViewTimeRangeActiveBarList TimeRangeActiveBar;
  LeaderboardViewScoreListingsList Scores;
  Engine::Ref<Engine::Label> LoadingText, FriendsText, OverallText;

  void ShowThisMonthTimeRangeActiveBar() { ShowOnly(*TimeRangeActiveBar.ThisMonth); }
  void ShowAllTimeTimeRangeActiveBar() { ShowOnly(*TimeRangeActiveBar.AllTime); }
  void ShowTodayTimeRangeActiveBar() { ShowOnly(*TimeRangeActiveBar.Today); }
  void ClearAllListings();

 private:
  void OnCreate() override;
  void ShowOnly(const Engine::RectTransform& shown);
};

// Names the leaderboard that the player has navigated to, and words its scores.
class VelkosPlusLeaderboardView : public Engine::Component {
 public:
  static inline Engine::Ref<VelkosPlusLeaderboardView> Instance;

  void LoadScoresThisMonth();
  void LoadScoresAllTime();
  void LoadScoresToday();

  // Where a source of scores would come in. There is none, so the rows stay empty.
  virtual void LoadScores(const std::string& /*leaderboardCode*/) {}
  virtual void DisplayScores(const std::vector<std::string>& /*scores*/) {}

  // Words the score of an overall row after the chosen statistic. A text that is no number, or a row that
  // is not there, changes nothing.
  void DisplayScoreValueBasedOnVelkosSubCategory(int i, const std::string& scoreValString);

 private:
  void OnCreate() override;
  void LoadRange(std::string_view timeRangeCode);
};

}  // namespace Brevmoor::VelkosPlus

/*
 * Turns times, scores and match counts into text for display and for sharing. Times first go
 * through ClockFace, which splits seconds into whole parts, and the format then depends on the
 * largest part that is not zero.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "gameplay/velkos_game.h"
#include "gameplay/velkos_game_mode_base.h"

namespace Brevmoor::Velkos {

namespace {

// Each part is cut off, never rounded: a clock must not show a time that has not come yet.
struct ClockFace {
  explicit ClockFace(float time) {
    // A damaged stored time must still fit an int.
    const float shown = std::isnan(time) ? 0 : std::clamp(time, 0.f, 2e9f);
    // For 3725.5 s the parts are 1, 2, 5 and 50. A negative time has become 0 by now.
    const int whole = int(shown);
    hours = whole / 3600;
    minutes = whole / 60 % 60;
    seconds = whole % 60;
    hundredths = std::min(int((shown - float(whole)) * 100), 99);
  }

  int hours, minutes, seconds, hundredths;
};

}  // namespace

std::string VelkosGame::ReturnFormattedTimePlayed(float seconds) {
  const ClockFace time(seconds);
  // From an hour up, the hundredths are dropped: 75.25 s reads "01:15:25", but 3725.5 s reads "1h
  // 2m 5s".
  if (time.hours > 0) return ReturnFormattedTimePlayedNoSubSeconds(seconds);
  return fmt::format("{:02}:{:02}:{:02}", time.minutes, time.seconds, time.hundredths);
}

std::string VelkosGame::ReturnFormattedTimePlayedNoSubSeconds(float seconds) {
  const ClockFace time(seconds);
  if (time.hours > 0) return fmt::format("{}h {}m {}s", time.hours, time.minutes, time.seconds);
  if (time.minutes > 0) return fmt::format("{}m {}s", time.minutes, time.seconds);
  return fmt::format("{}s", time.seconds);
}

std::string VelkosGame::ReturnFormattedScore(float score) {
  std::string zeros;
  // Pads whole scores to eight digits: 250 is below five of the bounds and becomes "00000250".
  // Stopping at 10 leaves 0 with seven zeros and its own digit.
  for (float bound = 1e7f; bound >= 10 && score < bound; bound /= 10) zeros += '0';
  return fmt::format("{}{:.0f}", zeros, std::round(score));
}

std::string VelkosGame::ScoreWithPoints() const { return fmt::format("{} pts", Score); }
std::string VelkosGame::MatchesWithMatches() const { return fmt::format("{} Matches", NumMatches); }

std::string VelkosGame::ReturnFormattedPlayTimeForTwitter(bool returnRecordPlayTime) const {
  const VelkosGameModeBase* mode = GameModes.ActiveMode();
  const float record = mode ? mode->RecordTime() : 0;
  // With no active mode the record is 0. The result is already percent-encoded and starts with a
  // space: 65.5 s gives "%201%20Minute%20and%205.50%20Seconds".
  const ClockFace time(returnRecordPlayTime ? record : Playtime);
  if (time.hours > 0) return "Hour%20Plus";
  const std::string minutes =
      time.minutes == 0 ? ""
                        : fmt::format("%20{}%20Minute{}%20and", time.minutes, time.minutes == 1 ? "" : "s");
  return fmt::format("{}%20{}.{:02}%20Seconds", minutes, time.seconds, time.hundredths);
}

}  // namespace Brevmoor::Velkos

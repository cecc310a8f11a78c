/*
 * Declares the timed and the match-count families of solo modes. Each base class holds the rules
 * and a limit that is fixed at construction, and the small structs at the end are the playable
 * variants. A variant passes itself and its base to ConcreteMode and carries its own limit as a
 * constant, so variants of one family share the same play code.
 */
#pragma once

#include "gameplay/velkos_game_mode_base.h"

namespace Brevmoor::Velkos {

// Make as many matches as you can before the time runs out; a cleared block is replaced.
class VelkosTMModeBase : public VelkosGameModeBase {
 public:
  Family Kind() const override { return Family::Timed; }
  void Restart() override;
  void Show_HUD_Displays() override;

 protected:
  // Protected, so a game is made through one of the variants below.
  VelkosTMModeBase(const ModeDescriptor& descriptor, float seconds)
      : VelkosGameModeBase(descriptor), duration(seconds) {}

 private:
  // Overridden to handle the state in which a cleared block is being replaced; other states go to
  // the base class.
  void OnFrame() override;
  void Show_HUD() override;
  void Set_HUD_Record_Displays() override;
  void Play() override;
  // Only the display is refreshed here; the count itself is read from the game.
  void DoWhenMatched() override { ShowMatchesMade(); }
  void ShowTimeRemaining() const;
  // Static, as it needs nothing but the shared game and the HUD.
  static void ShowMatchesMade();
  void Refill();
  void CheckForSwitchToPlayState();
  void Finish();
  void SubmitClearedCubesToCloud() const { AwardAndCountResult(); }

  // Elapsed time is kept in the game's Playtime, so a restart needs no change here.
  const float duration;  // Seconds.
};

// Make a number of matches as fast as you can.
class VelkosMTCHModeBase : public VelkosGameModeBase {
 public:
  Family Kind() const override { return Family::Matches; }
  void Restart() override;
  void Show_HUD_Displays() override;

 protected:
  VelkosMTCHModeBase(const ModeDescriptor& descriptor, int matches)
      : VelkosGameModeBase(descriptor), numMatchesToMake(matches) {}

 private:
  // Extends the base setup by filling the counter of matches left.
  void PrepareSetup() override;
  void Show_HUD() override;
  void Set_HUD_Record_Displays() override;
  void Play() override;
  void DoWhenMatched() override;
  // Static, since the counter belongs to the shared game and not to the mode.
  static void SetMatchesLeft(int matches);
  void Finish();
  void SubmitClearedCubesToCloud() const { AwardAndCountResult(); }

  // The target, which setup and restart copy into the game's counter; play counts down the copy.
  const int numMatchesToMake;
};

struct VelkosSp1MinuteMode final : ConcreteMode<VelkosSp1MinuteMode, VelkosTMModeBase> {
  static constexpr float MODE_DURATION = 60;
  VelkosSp1MinuteMode();
};
struct VelkosSp2MinutesMode final : ConcreteMode<VelkosSp2MinutesMode, VelkosTMModeBase> {
  static constexpr float MODE_DURATION = 120;
  VelkosSp2MinutesMode();
};
struct VelkosSp5MinutesMode final : ConcreteMode<VelkosSp5MinutesMode, VelkosTMModeBase> {
  static constexpr float MODE_DURATION = 300;
  VelkosSp5MinutesMode();
};
struct VelkosSp10MinutesMode final : ConcreteMode<VelkosSp10MinutesMode, VelkosTMModeBase> {
  static constexpr float MODE_DURATION = 600;
  VelkosSp10MinutesMode();
};

struct VelkosSp20MatchesMode final : ConcreteMode<VelkosSp20MatchesMode, VelkosMTCHModeBase> {
  static constexpr int MATCHES_TO_MAKE = 20;
  VelkosSp20MatchesMode();
};
struct VelkosSp50MatchesMode final : ConcreteMode<VelkosSp50MatchesMode, VelkosMTCHModeBase> {
  static constexpr int MATCHES_TO_MAKE = 50;
  VelkosSp50MatchesMode();
};
struct VelkosSp100MatchesMode final : ConcreteMode<VelkosSp100MatchesMode, VelkosMTCHModeBase> {
  static constexpr int MATCHES_TO_MAKE = 100;
  VelkosSp100MatchesMode();
};

}  // namespace Brevmoor::Velkos

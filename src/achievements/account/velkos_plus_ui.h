#pragma once

#include "engine/core/component.h"
#include "framework/debug_base.h"

// The places at which an online account would meet the game. Nobody is ever logged in, so none of them
// has anything to do.
namespace Brevmoor::VelkosPlus {

class VelkosPlusUI final : public Engine::Component {
 public:
  static inline Engine::Ref<VelkosPlusUI> Instance;

  void ReturnToGameButtonPressed() {}
  void AchievementsButtonPressed() {}
  void LeaderboardsButtonPressed() {}
  void VelkosAchievementsButtonPressed() {}
  void VelkosLeaderboardsButtonPressed() {}

  static void ShowAccountAsk() {}
  static void ShowLogIn() {}
  static void ShowLoggingIn() {}
  static void ShowUnderConstruction() {}
  static void ShowVelkosAchievements() {}
  static void ShowVelkosLeaderboards() {}

 private:
  void OnCreate() override { Instance = this; }
};

class VelkosPlusUser {
 public:
  static constexpr const char* XP = "xp";

  float xp() const { return _xp; }

 private:
  float _xp = 0;  // Experience points.
};

class VelkosPlusDebug final : public Common::DebugBase {
 public:
  void ResetForTesting() override {}
  static void ClearVelkosPlusGameSelectorPrefs() {}
};

}  // namespace Brevmoor::VelkosPlus

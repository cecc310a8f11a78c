#pragma once

#include <array>

#include "engine/core/object.h"

namespace Brevmoor::Velkos {

class VelkosGameModeBase;

// The scene's mode objects. A mode runs while its object is active.
struct GameModesList {
  static constexpr int kCount = 21;
  using ModeObject = Engine::Ref<Engine::Object>;

  ModeObject SpClassicMode, SpCubeAttackMode, SpStationaryMode;
  ModeObject SpARUpMode, SpARDownMode, SpARLeftMode, SpARRightMode;
  ModeObject SpARUpLeftMode, SpARUpRightMode, SpARDownLeftMode, SpARDownRightMode;
  ModeObject Sp1MinuteMode, Sp2MinutesMode, Sp5MinutesMode, Sp10MinutesMode;
  ModeObject Sp20MatchesMode, Sp50MatchesMode, Sp100MatchesMode;
  ModeObject SpPokerMode;  // May be left unset.
  ModeObject CoOpClassicMode, VsClassicMode;

  // In the order above; null for one that is unset.
  std::array<Engine::Object*, kCount> All() const;
  // The running mode, which is the first active one; null when there is none.
  VelkosGameModeBase* ActiveMode() const;
  VelkosGameModeBase* ActiveModeWithoutPoker() const;

  static bool IsActive(const Engine::Object* mode) { return mode && mode->IsActiveSelf(); }
};

}  // namespace Brevmoor::Velkos

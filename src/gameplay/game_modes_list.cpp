/*
 * Finds the running mode by walking the scene's mode objects in one fixed order and taking the
 * first active one.
 */
#include "gameplay/game_modes_list.h"

#include "gameplay/velkos_game_mode_base.h"

namespace Brevmoor::Velkos {

namespace {

VelkosGameModeBase* FirstActive(const GameModesList& modes, const Engine::Object* leftOut) {
  for (const Engine::Object* mode : modes.All()) {
    if (mode != leftOut && GameModesList::IsActive(mode)) return mode->Get<VelkosGameModeBase>();
  }
  return nullptr;
}

}  // namespace

// The order matters when two objects are active at once: the earlier one counts as the running
// mode.
std::array<Engine::Object*, GameModesList::kCount> GameModesList::All() const {
  return {SpClassicMode,     SpCubeAttackMode, SpStationaryMode, SpARUpMode,      SpARDownMode,
          SpARLeftMode,      SpARRightMode,    SpARUpLeftMode,   SpARUpRightMode, SpARDownLeftMode,
          SpARDownRightMode, Sp1MinuteMode,    Sp2MinutesMode,   Sp5MinutesMode,  Sp10MinutesMode,
          Sp20MatchesMode,   Sp50MatchesMode,  Sp100MatchesMode, SpPokerMode,     CoOpClassicMode,
          VsClassicMode};
}

VelkosGameModeBase* GameModesList::ActiveMode() const { return FirstActive(*this, nullptr); }
// If SpPokerMode is unset, only null entries match it, and IsActive refuses those anyway.
VelkosGameModeBase* GameModesList::ActiveModeWithoutPoker() const { return FirstActive(*this, SpPokerMode); }

}  // namespace Brevmoor::Velkos

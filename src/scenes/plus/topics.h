/*
 * Pairs a text key with an icon name for the modes and statistics, so that a tile and its heading
 * agree when both take the same Topic. The entries are compile-time constants that point at
 * literals, and Name wraps the key in a Term when a label needs the text. Where a mode and a
 * statistic are close, as kMatchesModes and kMatches are, they are separate entries with keys of
 * their own.
 */
#pragma once

#include "engine/services/text.h"

// What the in-app screens call the modes and the statistics, and the icons that go with them.
namespace Brevmoor::Velkos {

// An aggregate filled by position: the key first, then the icon. Swapping them would still
// compile, as both are strings.
struct Topic {
  // Tile and Heading also use it as the node's name, so a changed key renames those nodes too.
  const char* Key;  // A term's.
  const char* Icon;

  Engine::Term Name() const { return {Key}; }
};

namespace Topics {

inline constexpr Topic kCategories{"plus.categories", "category"};
inline constexpr Topic kTotals{"plus.totals", "functions"};
// Shares its icon with kXp, so a screen that shows both tells them apart by the text alone.
inline constexpr Topic kLevels{"plus.levels", "trending_up"};
inline constexpr Topic kClassic{"mode.SpClassic", "view_in_ar"};
inline constexpr Topic kCubeAttack{"mode.SpCubeAttack", "bolt"};
inline constexpr Topic kStationary{"mode.SpStationary", "push_pin"};
inline constexpr Topic kRotateModes{"menu.autoRotate", "autorenew"};
inline constexpr Topic kUp{"mode.SpRotateUp", "north"};
inline constexpr Topic kDown{"mode.SpRotateDown", "south"};
inline constexpr Topic kLeft{"mode.SpRotateLeft", "west"};
inline constexpr Topic kRight{"mode.SpRotateRight", "east"};
inline constexpr Topic kUpLeft{"mode.SpRotateUpLeft", "north_west"};
inline constexpr Topic kUpRight{"mode.SpRotateUpRight", "north_east"};
inline constexpr Topic kDownLeft{"mode.SpRotateDownLeft", "south_west"};
inline constexpr Topic kDownRight{"mode.SpRotateDownRight", "south_east"};
inline constexpr Topic kTimedModes{"menu.timed", "timer"};
inline constexpr Topic k1Minute{"mode.Sp1Minute", "hourglass_empty"};
inline constexpr Topic k2Minutes{"mode.Sp2Minutes", "hourglass_bottom"};
inline constexpr Topic k5Minutes{"mode.Sp5Minutes", "hourglass_full"};
inline constexpr Topic kMatchesModes{"menu.matches", "flag"};
inline constexpr Topic k20Matches{"mode.Sp20Matches", "grid_view"};
inline constexpr Topic k50Matches{"mode.Sp50Matches", "view_module"};
inline constexpr Topic k100Matches{"mode.Sp100Matches", "apps"};
inline constexpr Topic kPoker{"plus.poker", "style"};
inline constexpr Topic kPuzzles{"plus.puzzles", "extension"};
inline constexpr Topic kCoOp{"mode.CoOpClassic", "group"};
inline constexpr Topic kVersus{"mode.VsClassic", "sports_kabaddi"};

inline constexpr Topic kClears{"plus.clears", "check_circle"};
inline constexpr Topic kPlayed{"end.played", "sports_esports"};
inline constexpr Topic kMatches{"end.totalMatches", "done_all"};
inline constexpr Topic kPlaytime{"plus.playtime", "schedule"};
inline constexpr Topic kPoints{"plus.points", "star"};
inline constexpr Topic kBestMatches{"plus.bestMatches", "military_tech"};
inline constexpr Topic kBestTime{"end.bestTime", "speed"};
inline constexpr Topic kBestScore{"end.bestScore", "workspace_premium"};
inline constexpr Topic kWon{"plus.won", "emoji_events"};
inline constexpr Topic kXp{"plus.xp", "trending_up"};

}  // namespace Topics

}  // namespace Brevmoor::Velkos

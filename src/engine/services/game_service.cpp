/*
 * Keeps achievements and ranked boards in a storage table, and writes only while signed in.
 * InitializeRuntime() has to open the table before anything is unlocked or reported; until then
 * the queries answer false or an empty list. A report reads the whole board, inserts its entry and
 * writes the row anew.
 */
#include "engine/services/game_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "engine/services/storage.h"
#include "engine/services/system.h"

namespace Engine {
namespace {

// An achievement's row holds 1. A board's holds the value and the time of each entry, parted by blanks.
std::string AchievementKey(std::string_view name) { return fmt::format("achievement/{}", name); }
std::string BoardKey(std::string_view name) { return fmt::format("board/{}", name); }

}  // namespace

void GameService::InitializeRuntime() { table_ = &Storage::Get().Open("game_service"); }

void GameService::Unlock(std::string_view achievement, const Completion& completion) {
  if (signedIn_ && !IsUnlocked(achievement)) {
    table_->SetInt(AchievementKey(achievement), 1);
    Unlocked.Invoke(std::string(achievement));
  }
  // Tells whether the player is signed in, so it is also true for an achievement unlocked earlier.
  if (completion) completion(signedIn_);
}

void GameService::Report(std::int64_t value, std::string_view board, const Completion& completion) {
  if (signedIn_) {
    std::vector<Entry> entries = Best(board);
    const bool lowestFirst = lowestFirst_.contains(board);
    const auto isBeaten = [&](const Entry& old) {
      // A tie does not beat the old entry, so the earlier of two equal values ranks higher.
      return lowestFirst ? value < old.Value : value > old.Value;
    };
    entries.insert(std::ranges::find_if(entries, isBeaten), {value, System::Get().UnixTime()});
    if (entries.size() > kBoardLength) entries.pop_back();

    std::string text;
    for (const Entry& entry : entries) text += fmt::format("{} {} ", entry.Value, entry.UnixTime);
    // Drops the last blank: 50 at time 7 and 30 at time 9 are stored as "50 7 30 9".
    text.pop_back();
    table_->SetString(BoardKey(board), text);
  }
  if (completion) completion(signedIn_);
}

bool GameService::IsUnlocked(std::string_view achievement) const {
  return table_ && table_->GetInt(AchievementKey(achievement)) == 1;
}

std::vector<GameService::Entry> GameService::Best(std::string_view board) const {
  std::vector<Entry> entries;
  if (!table_) return entries;
  std::istringstream text(table_->GetString(BoardKey(board)));
  // Reading ends at the first incomplete or unreadable pair, keeping the entries before it.
  for (Entry entry; entries.size() < kBoardLength && text >> entry.Value >> entry.UnixTime;) {
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace Engine

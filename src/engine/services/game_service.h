#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace Engine {

class Table;

// Achievements and leaderboards, kept on the device in a table of the store. Its screens and its notice
// belong to a scene, which listens to the events.
class GameService : public Service<GameService> {
 public:
  static constexpr std::size_t kBoardLength = 10;

  using Completion = std::function<void(bool success)>;
  struct Entry {
    std::int64_t Value = 0;
    std::int64_t UnixTime = 0;
  };

  Event<const std::string&> Unlocked;  // Only for an achievement that is new to the service.
  Event<> AchievementsWanted, LeaderboardsWanted;

  // Opens the table. Until then the service knows nothing, and nobody can sign in.
  void InitializeRuntime();
  bool IsRuntimeInitialized() const { return table_ != nullptr; }
  void SignIn() { signedIn_ = IsRuntimeInitialized(); }
  bool IsSignedIn() const { return signedIn_; }

  // On every other board the highest value is the best.
  void RankLowestFirst(std::string board) { lowestFirst_.insert(std::move(board)); }

  // These two complete inside the call, and fail while nobody is signed in.
  void Unlock(std::string_view achievement, const Completion& completion = {});
  void Report(std::int64_t value, std::string_view board, const Completion& completion = {});

  bool IsUnlocked(std::string_view achievement) const;
  // The best first; of equal values, the earlier.
  std::vector<Entry> Best(std::string_view board) const;

 private:
  Table* table_ = nullptr;
  bool signedIn_ = false;
  std::set<std::string, std::less<>> lowestFirst_;
};

}  // namespace Engine

// The game is killed while it ends a game, again and again on one store.

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <nlohmann/json.hpp>
#include <numeric>
#include <random>
#include <thread>

#include "records/records_table.h"
#include "records/stats_table.h"
#include "records/velkos_meta_game_system.h"
#include "records/velkos_stats_system.h"
#include "support/journey.h"
#include "support/process.h"

namespace Brevmoor::Velkos {
namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

// Two rounds over the six modes: kill 4 and kill 10 both fall on 20 Matches, of which only kill 4
// waits for the end screen.
constexpr int kKills = 12;

struct Mode {
  RecordedMode Id;
  std::vector<std::string> Buttons;
};

// One of each way of keeping records.
const Mode kModes[] = {
    {RecordedMode::SpClassic, {"Single Player", "Classic"}},
    {RecordedMode::SpCubeAttack, {"Single Player", "Cube Attack"}},
    {RecordedMode::SpRotateUp, {"Single Player", "Auto-Rotate", "Up"}},
    {RecordedMode::Sp2Minutes, {"Single Player", "Timed", "2 Minutes"}},
    {RecordedMode::Sp20Matches, {"Single Player", "Matches", "20 Matches"}},
    {RecordedMode::CoOpClassic, {"Co-op"}},
};

// velkos-drive, in the developer mode.
class Victim {
 public:
  // The store is the folder velkos below the home, the same one that Reopen() loads. One press of
  // the version is enough because the deployment file sets devModePresses to 1, and the last press
  // leaves the choice of mode open.
  Victim(const std::string& home, const std::string& deployment, unsigned seed)
      : process_({VELKOS_BUILD_DIR "/velkos-drive", "--seed", std::to_string(seed)},
                 {{"XDG_DATA_HOME", home}, {"VELKOS_DEPLOYMENT", deployment}}) {
    for (const char* control : {"Tarnwick", "Credits", "Version", "Back", "Play"}) Press(control);
  }

  void Press(const std::string& control) {
    // Tries again through 20 waits of half a second, ten seconds in all, before it gives up and
    // tells what is on the screen.
    for (int attempt = 0; !Ask("press " + control)["ok"]; ++attempt) {
      if (attempt == 20) throw Drive::Failure(control + " cannot be pressed: " + Ask("look").dump());
      Ask("wait 0.5");
    }
    Ask("wait 0.3");
  }

  // These two are apart so that it can be killed in between.
  void AskToFinish() {
    Ask("wait 5");
    Press("Developer");
    // Written without reading the answers, so the game over runs while the test goes on. Three
    // answers are now due, and ShowedEndScreen() has to take them before Ask() is used again, or a
    // command would get an earlier one's answer.
    for (const char* command : {"press Finish Game", "wait 0", "look"}) process_.WriteLine(command);
    asked_ = Clock::now();
  }
  bool ShowedEndScreen() {
    process_.ReadLine();
    process_.ReadLine();
    answerTime_ = Clock::now() - asked_;
    // After a kill this still reads what was answered before it. No line means that the game died
    // first, which counts as not shown.
    const std::optional<std::string> look = process_.ReadLine();
    return look && look->find("VelkosEOG/") != std::string::npos;
  }

  // The delay is in multiples of the time that the last game over took.
  void KillAfter(double delay) {
    std::this_thread::sleep_for(answerTime_ * delay);
    process_.Signal(SIGKILL);
    // Minus the signal's number shows that this kill ended the process, and not a crash before it.
    EXPECT_EQ(process_.ExitCode(), -SIGKILL);
    EXPECT_THAT(process_.Errors(), testing::Not(testing::HasSubstr("store")));
  }

 private:
  json Ask(const std::string& command) {
    process_.WriteLine(command);
    const std::optional<std::string> answer = process_.ReadLine();
    if (!answer) throw Drive::Failure("No answer to " + command + ": " + process_.Errors());
    return json::parse(*answer);
  }

  Testing::Process process_;
  Clock::time_point asked_;
  Clock::duration answerTime_{};
};

// Answers how many games the mode's lists hold.
int ExpectRecordsToAgree(RecordedMode mode) {
  VelkosMetaGameSystem& meta = *VelkosMetaGameSystem::Instance;
  const RecordsTable::Row& row = RecordsTable::RowOf(mode);
  const StatsTable::Stats stats = StatsTable::RowOf(mode).Own.In(VelkosStatsSystem::Instance->AllTime, "");
  std::vector<float> times;
  std::vector<int> scores;

  RecordsTable::WithEntries(row, meta.Record, meta.Last100, [&](const auto& record, const auto& lists) {
    if constexpr (requires { lists.Times; }) {
      // Times of 0 or less and scores below 0 mark unused places; a score of 0 is a game.
      std::ranges::copy_if(lists.Times, std::back_inserter(times), [](float time) { return time > 0; });
      const auto best =
          row.LongerIsBetter ? std::ranges::max_element(times) : std::ranges::min_element(times);
      // A mode without games has -1 as its record but 0 in the statistics.
      EXPECT_EQ(record.Time, times.empty() ? -1 : *best);
      EXPECT_EQ(*stats.BestTime.Field, times.empty() ? 0 : *best);
    }
    if constexpr (requires { lists.Scores; }) {
      std::ranges::copy_if(lists.Scores, std::back_inserter(scores), [](int score) { return score >= 0; });
      const bool matches = row.ScoresMatches();
      EXPECT_EQ(record.Score, scores.empty() ? 0 : std::ranges::max(scores));
      EXPECT_EQ(*(matches ? stats.BestMatches : stats.BestScore).Field, record.Score);
      // The sum equals the total only while the list still holds all games; at most six per mode
      // are finished here, far from its hundred.
      EXPECT_EQ(*(matches ? stats.Matches : stats.Points).Field, std::reduce(scores.begin(), scores.end()));
    }
    if constexpr (requires { lists.Times, lists.Scores; }) {
      EXPECT_EQ(times.size(), scores.size());
    }
  });

  const int games = int(std::max(times.size(), scores.size()));
  EXPECT_EQ(stats.Clears.Field ? *stats.Clears.Field : games, games);
  return games;
}

class Killed : public Testing::Journey {
 protected:
  void Reopen() {
    Launch({.DataFolder = folder.Path() / "velkos"});
    ReachMainMenu();
  }
};

TEST_F(Killed, AroundGameOversItKeepsEveryGameThatWasShownAndNoHalfOfOne) {
  const std::string deployment = folder.Write("deployment.json", R"({"devModePresses": 1})");
  Reopen();
  StartMode({"Single Player", "Classic"});  // From now on the controls screen stays away.

  std::mt19937 random(1);
  std::map<RecordedMode, int> kept;
  for (int kill = 0; kill < kKills; ++kill) {
    const Mode& mode = kModes[kill % std::size(kModes)];
    SCOPED_TRACE(testing::Message() << "kill " << kill << ", in " << mode.Buttons.back());
    // The store passes from this process to the victim, so it is let go first.
    Quit();

    Victim victim(folder.Path(), deployment, kill);
    for (const std::string& button : mode.Buttons) victim.Press(button);
    // Two whole games come first: they measure the time that KillAfter() scales, and they are
    // games that must survive.
    for (int game = 0; game < 2; ++game) {
      victim.AskToFinish();
      ASSERT_TRUE(victim.ShowedEndScreen());
      ++kept[mode.Id];
      victim.Press("Play Again");
    }
    victim.AskToFinish();
    // Some kills wait for the end screen to show, and the others fall anywhere before that.
    const bool waits = kill % 4 == 0;
    bool shown = waits && victim.ShowedEndScreen();
    victim.KillAfter(waits ? 0 : std::uniform_real_distribution(0.0, 1.2)(random));
    if (!waits) shown = victim.ShowedEndScreen();

    Reopen();
    // With 2 kept, finding 3 unshown raises the count to 3. If a third was shown but 2 are found,
    // the count rises as well, and the comparison below fails.
    const int games = ExpectRecordsToAgree(mode.Id);
    // A game can be stored just before it is shown, but never the other way round.
    if (shown || games > kept[mode.Id]) ++kept[mode.Id];
    // The other modes are checked as well, since a kill in one must not harm their records.
    for (const Mode& each : kModes) ASSERT_EQ(ExpectRecordsToAgree(each.Id), kept[each.Id]);
  }
}

}  // namespace
}  // namespace Brevmoor::Velkos

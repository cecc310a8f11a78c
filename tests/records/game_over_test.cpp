#include <set>

#include "engine/services/game_service.h"
#include "gameplay/velkos_game.h"
#include "records/velkos_meta_game_system.h"
#include "saved_play.h"
#include "scenes/app.h"
#include "support/stage.h"

namespace Testing {
namespace {

using namespace SavedPlay;
using namespace Brevmoor::Velkos;

// The whole app, played through its buttons. Only the tapping of cubes is left out.
class GameOver : public Stage, public testing::WithParamInterface<Mode> {
 protected:
  GameOver() {
    // A returning player, whom nothing stops on the way to a game.
    store.Tables["preferences"] = {{"KLDfMjKeVnZq", 1},
                                   {"XTPGQSJKQ", "X"},
                                   {"BXDYIKRBFW", 30},
                                   {"PNSAN", "Animals"},
                                   {"TutorialWasShown", 1}};
  }

  void WaitUntil(const std::function<bool()>& condition, const std::string& what) {
    for (int frames = 0; !condition(); ++frames) {
      if (frames == 200) throw std::runtime_error("Waited in vain for " + what);
      Frame(0.1f);
    }
  }

  void Choose(const std::string& button) {
    WaitUntil([&] { return CanPress(button); }, button);
    Frame(0.25f);
    Press(button);
    Frame(0.25f);
  }

  void AwaitPlay() {
    WaitUntil([] { return VelkosGame::Instance->IsPlaying(); }, "play");
  }

  void LaunchAndStartMode() {
    Restart();
    StartApp();
    Choose("Food");
    Choose("Play");
    for (const std::string& button : GetParam().Buttons) Choose(button);
    AwaitPlay();
  }

  static void Earn(const Result& result) {
    VelkosGame::Instance->Score = result.Score;
    VelkosGame::Instance->NumMatches = result.Matches;
    VelkosMetaGameSystem::Instance->Total.Matches += result.Matches;
  }

  // Meets every mode's end test, and runs the one frame in which the game ends.
  void Finish(const Result& result) {
    VelkosGame& game = *VelkosGame::Instance;
    Earn(result);
    game.Playtime = result.Time - 0.25f;
    game.NumMatchesLeftToClear = 0;
    // A full block ends cube attack, and keeps a timed game from being refilled.
    const std::string& name = GetParam().Name;
    game.Player1NumCubesLeft = name == "SpCubeAttack" || name.find("Minute") != name.npos ? 216 : 0;
    Frame(0.25f);
    ASSERT_TRUE(game.IsGameOver());
  }

  Values Stored() { return {store.Tables["preferences"].begin(), store.Tables["preferences"].end()}; }
};

constexpr Result kGame{.Time = 600.5f, .Score = 1080, .Matches = 108};

// Which in-app achievements a game earns has its own tests.
Values Changes(const Values& before) {
  Values changes = ChangedSince(before);
  std::erase_if(changes, [](const auto& entry) { return entry.first.starts_with("ACH_"); });
  return changes;
}

// The mode's lists after `count` games like kGame.
Values Lists(const Mode& mode, std::size_t count) {
  Values values;
  for (const std::string& key : Words(mode.ListKeys)) {
    const auto expect = [&](const char* suffix, const std::string& field, const char* empty) {
      if (key.ends_with(suffix)) values[key] = ListText(std::vector(count, field), empty);
    };
    expect("Tm", "600.5", "0");
    expect("Scr", "1080", "-1");
    expect("Mtchs", "108", "-1");
    expect("Gms", "Food", "Tarnwick");
  }
  return values;
}

Values Records(const Mode& mode) {
  Values values;
  for (const std::string& key : Words(mode.RecordKeys)) {
    if (key.ends_with("Tm")) values[key] = 600.5;
    if (key.ends_with("Scr")) values[key] = 1080;
    if (key.ends_with("Mtchs")) values[key] = 108;
    if (key.ends_with("Gm")) values[key] = "Food";
  }
  return values;
}

// Each achievement that the game service has unlocked, and each entry of its boards.
std::multiset<std::string> AtTheService() {
  const auto& service = Engine::GameService::Get();
  std::multiset<std::string> found;
  std::set<std::string> achievements;
  for (const Mode& mode : Modes()) {
    for (const std::string& name : Words(mode.Achievements)) {
      if (service.IsUnlocked(name) && achievements.insert(name).second) found.insert(name);
    }
    for (const std::string& board : Words(mode.Boards)) {
      for (const auto& entry : service.Best(board)) found.insert(board + "=" + std::to_string(entry.Value));
    }
  }
  return found;
}

std::multiset<std::string> ExpectedAtTheService(const Mode& mode, int games) {
  std::multiset<std::string> expected;
  for (const std::string& name : Words(mode.Achievements)) expected.insert(name);
  for (const std::string& board : Words(mode.Boards)) {
    const char* value = board.ends_with("Time") ? "=600000" : board.ends_with("Score") ? "=1080" : "=108";
    for (int i = 0; i < games; ++i) expected.insert(board + value);
  }
  return expected;
}

TEST_P(GameOver, KeepsTheGameOnceAndInOneTransactionAndFindsItAfterARestart) {
  const Mode& mode = GetParam();
  LaunchAndStartMode();
  Values before = Preferences();
  const int transactions = store.Transactions;
  Finish(kGame);

  Values expected = StatisticsOfFirstGame(mode, kGame, true);
  expected.merge(Records(mode));
  expected.merge(Lists(mode, 1));
  expected["VelkTtlMtchs"] = 108.0;
  expected[Words(mode.Achievements).back()] = 1;  // Any other came with the start of the game.
  EXPECT_EQ(Changes(before), expected);
  EXPECT_EQ(AtTheService(), ExpectedAtTheService(mode, 1));
  EXPECT_EQ(store.Transactions, transactions + 1);
  EXPECT_EQ(Stored(), Preferences());

  // Nothing of the game over is left for a later frame, not even the in-app achievements.
  before = Preferences();
  Choose("Play Again");
  AwaitPlay();
  EXPECT_EQ(ChangedSince(before), (Values{{"VelkL100Gms", ListText({"Food", "Food"}, "Tarnwick")}}));

  // The same game again ties every record and best, so only the sums, counts and lists move.
  LaunchAndStartMode();
  before = Preferences();
  Finish(kGame);
  Choose("Stop");

  expected = Lists(mode, 2);
  expected["VelkTtlMtchs"] = 216.0;
  for (const auto& [key, value] : StatisticsOfFirstGame(mode, {.Score = 2160, .Matches = 216}, true)) {
    if (key.find("Bt") == key.npos) expected[key] = std::holds_alternative<double>(value) ? value : 2;
  }
  EXPECT_EQ(Changes(before), expected);
  EXPECT_EQ(AtTheService(), ExpectedAtTheService(mode, 2));
}

TEST_P(GameOver, AnAbandonedGameIsCountedOnce) {
  const Mode& mode = GetParam();
  LaunchAndStartMode();
  // A finished game first: that it was counted must not keep the next one out.
  Finish({.Time = 600.5f});
  Choose("Play Again");
  const Values before = Preferences();
  for (const char* leave : {"New Game", "Stop"}) {
    AwaitPlay();
    Earn({.Score = 50, .Matches = 5});
    Choose("Pause");
    Choose(leave);
  }

  // The timed, matches and two-player modes count only finished games.
  const bool counts = mode.Name.starts_with("Sp") && mode.RecordKeys.find("Scr") != std::string::npos;
  Values expected = counts ? StatisticsOfFirstGame(mode, {.Score = 100, .Matches = 10}, false) : Values{};
  expected["VelkTtlMtchs"] = 10.0;
  expected["VelkL100Gms"] = ListText({"Food", "Food", "Food"}, "Tarnwick");
  EXPECT_EQ(Changes(before), expected);
}

std::vector<Mode> ModesOfTheMenus() {
  std::vector<Mode> modes = Modes();
  std::erase_if(modes, [](const Mode& mode) { return mode.Buttons.empty(); });
  return modes;
}

INSTANTIATE_TEST_SUITE_P(, GameOver, testing::ValuesIn(ModesOfTheMenus()), testing::PrintToStringParamName());

}  // namespace
}  // namespace Testing

// What the game reads from outside is damaged at random. It may refuse it, but must neither crash nor hang.

#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/files.h"
#include "platform/sqlite_store.h"
#include "scenes/content.h"
#include "shell_journey.h"
#include "support/loopback_server.h"
#include "support/monkey.h"

namespace Brevmoor::Velkos {
namespace {

using Engine::Store;
using nlohmann::json;

std::string Repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// Draws all its choices from one generator with a fixed first seed, so a run repeats exactly as
// long as the order of the calls stays the same.
class Mutator {
 public:
  // VELKOS_MUTATION_SEED gives other damage.
  Mutator() {
    if (const char* seed = std::getenv("VELKOS_MUTATION_SEED")) random_.seed(std::atoi(seed));
  }

  // The limit must not be 0, as the remainder would then be undefined; callers check for empty
  // input first.
  std::size_t Below(std::size_t limit) { return random_() % limit; }

  // Mostly one that is still JSON, so that it gets past the parser.
  std::string Document(json document) {
    // Nesting this deep would exhaust the stack of a parser or a destructor that calls itself for
    // each level.
    if (Below(20) == 0) return "{\"name\":" + Repeated("[", 100'000) + Repeated("]", 100'000) + "}";
    if (Below(5) == 0) return Bytes(document.dump());
    for (std::size_t changes = 1 + Below(2); changes > 0; --changes) {
      json* part = &document;
      // Walks down to a random part. The first step is always taken, so a filled root keeps its
      // kind; each further one has a chance of 5 in 6, so that whole branches are replaced as well
      // as leaves.
      while (part->is_structured() && !part->empty() && (part == &document || Below(6) > 0)) {
        part = &*std::next(part->begin(), std::ptrdiff_t(Below(part->size())));
      }
      // The last shape wraps a copy of the present part in an array, so the list must be built
      // before the part is overwritten.
      const json shapes = {nullptr, true, json::array(), json::object(), json::array({*part})};
      const auto asJson = [](const auto& value) { return json(value); };
      if (Below(4) == 0) {
        *part = shapes[Below(shapes.size())];
      } else {
        *part = part->is_string() && Below(4) > 0 ? json(Text()) : std::visit(asJson, AnyValue());
      }
    }
    // Some of the texts are not valid UTF-8, on which a plain dump throws; this handler puts the
    // replacement character in their place.
    return document.dump(-1, ' ', false, json::error_handler_t::replace);
  }

  // Mostly one of the same kind, since one of another reads as absent.
  Store::Value Value(const Store::Value& value) {
    if (Below(5) == 0) return AnyValue();
    if (std::holds_alternative<std::int64_t>(value)) return Integer();
    if (std::holds_alternative<double>(value)) return Real();
    // Only a string can be left here. A third of them get damaged bytes, two ninths another text,
    // and the remaining four ninths become a list.
    if (Below(3) == 0) return Bytes(std::get<std::string>(value));
    if (Below(3) == 0) return Text();

    // A list, as of the last games or of a leaderboard.
    const char* separator = std::get<std::string>(value).find(';') != std::string::npos ? ";" : " ";
    std::string list;
    // Up to 129 entries, each followed by the separator, and none at all gives an empty string.
    // Reals go through JSON because std::to_string has six decimals and would turn 1e-40 into 0;
    // infinity comes out as "null".
    for (std::size_t entries = Below(130); entries > 0; --entries)
      list += (Below(2) ? std::to_string(Integer()) : json(Real()).dump()) + separator;
    return list;
  }

  std::string Text() {
    // Built once, at the first call. The entry made of single characters keeps its zero in the
    // middle, where a literal would end at it.
    static const std::string kTexts[] = {"",
                                         " ",
                                         "<br><br><br>",
                                         "{}{0}%s%n#",
                                         "<#>",
                                         "<b>&",
                                         "../..",
                                         "\n\r\t",
                                         {'a', '\0', 'b'},
                                         "\xff\xc3",
                                         "\u202eab",
                                         "\U0010FFFF",
                                         "👩‍👩‍👧‍👦",
                                         "#00000",
                                         "a" + Repeated("\u0301", 18),
                                         Repeated("W", 40),
                                         Repeated("W ", 200),
                                         Repeated("ไทย", 20'000)};
    return Pick(kTexts);
  }

 private:
  // The length comes from the braced list itself, so entries can be added without a count to
  // maintain.
  template <class T, std::size_t N>
  T Pick(const T (&values)[N]) {
    return values[Below(N)];
  }

  std::int64_t Integer() {
    using Int = std::numeric_limits<int>;
    using Long = std::numeric_limits<std::int64_t>;
    return Pick<std::int64_t>(
        {0, 1, -1, 2, 3, 54, 999, Int::max(), Int::max(), Int::min(), Long::max(), Long::min()});
  }
  double Real() {
    return Pick<double>({0, -1, 1e-40, 0.5, 3e9, -3e9, 1e19, 3.4e38, -3.4e38, 1e300, HUGE_VAL});
  }
  // All three are drawn before one is picked, so each call uses up the same share of the random
  // sequence whatever it returns.
  Store::Value AnyValue() { return Pick<Store::Value>({Integer(), Real(), Text()}); }

  std::string Bytes(std::string text) {
    // There is no position to pick in an empty text, and Below(0) is undefined.
    if (text.empty()) return text;
    // The cut is always shorter than the text and may leave nothing; otherwise one to three bytes
    // are overwritten and the length stays.
    if (Below(3) == 0) return text.substr(0, Below(text.size()));
    for (std::size_t changes = 1 + Below(3); changes > 0; --changes)
      text[Below(text.size())] = char(Below(256));
    return text;
  }

  std::mt19937 random_{1};
};

// Runs the app against a local server whose two answers, the configuration and the Cards content,
// a test can swap at will through Serve.
class Mutated : public ShellJourney {
 protected:
  Mutated() {
    // Each path but /config.json gets the content, so Cards is found whatever a damaged content
    // root makes of its address. The lock is needed because requests are answered on the server's
    // threads while the test swaps the texts.
    server.Get(".*", [this](const auto& request, httplib::Response& response) {
      const std::lock_guard lock(mutex);
      response.set_content(request.path == "/config.json" ? config : content, "application/json");
    });
    loopback.emplace(server);
    // The content root lands in the path, so that no damage to it can send a request elsewhere.
    const std::string site = "http://" + loopback->Host();
    deployment = folder.Write("deployment.json", json{{"remoteConfigUrl", site + "/config.json"},
                                                      {"signingKey", "key"},
                                                      {"addresses", {{"Cards", site + "/<#>/Cards.json"}}},
                                                      {"devModePresses", 1}}
                                                     .dump());
  }

  void Serve(std::string& file, std::string text) {
    const std::lock_guard lock(mutex);
    file = std::move(text);
  }

  // Answers whether the main menu came, rather than a notice.
  bool TryToOpen(std::string_view name) {
    Press(name);
    // Either outcome will do, but one must come in time. This is an EXPECT since ASSERT cannot be
    // used in a function that returns a value; after a timeout the answer is false.
    EXPECT_TRUE(app->WaitUntil([this] { return app->CanPress("Play") || app->CanPress("OK"); }, 60));
    return app->CanPress("Play");
  }

  void Draw() { app->Bench(1); }

  // Past everything that is stored about games: it is shown, compared with and added to.
  void TourTheRecords() {
    const std::vector<std::string_view> modes[] = {{"Single Player", "Classic"},
                                                   {"Single Player", "Cube Attack"},
                                                   {"Single Player", "Timed", "1 Minute"},
                                                   {"Single Player", "Matches", "20 Matches"},
                                                   {"Versus"}};
    // Draws each screen once it is open, so that its values are laid out and not merely loaded.
    const auto visit = [this](std::string_view screen) {
      Press(screen);
      Draw();
    };
    // The Developer buttons pressed further down rely on this single press of Version, for which
    // the deployment sets devModePresses to 1.
    for (const char* control : {"Credits", "Version", "Back"}) Press(control);
    for (const auto& mode : modes) {
      StartMode(mode);
      Testing::Player(*app).Turn({30, 30});
      Press("Developer");
      visit("Finish Game");
      Press("Stop");
      app->Wait(1.5f);  // The screen may turn back.
    }
    for (const char* screen : {"Achievements", "Leaderboards", "Settings", "Game Data"}) {
      if (!app->CanPress(screen)) continue;  // A child has no game service.
      visit(screen);
      // The bound ends the loop even if the button can always be pressed.
      for (int mode = 0; mode < 19 && app->CanPress("Next Mode"); ++mode) Press("Next Mode");
      Press("Back");
    }
    for (const char* screen : {"Achievement Browser", "Leaderboard Navigator", "Leaderboard Panels"}) {
      Press("Developer");
      visit(screen);
      Press("Back");
    }
  }

  Mutator mutator;
  const json soundConfig = {{"ContentRoot", "v1"}, {"IsInMaintenance", false}};
  // Needs the built Cards.json: without it the empty result is dereferenced here.
  const json soundContent =
      json::parse(*Platform::ReadFile(VELKOS_BUILD_DIR "/data/assets/contents/Cards.json"));
  std::mutex mutex;
  // Initialized from the two sound documents, which must therefore stay declared above.
  std::string config = soundConfig.dump(), content = soundContent.dump();
  httplib::Server server;
  // Declared after the server, the mutex and the texts, so it is destroyed before anything that
  // its answers use.
  std::optional<Testing::LoopbackServer> loopback;
  std::string deployment;
};

TEST_F(Mutated, AContentIsRefusedOrCanBePlayed) {
  Launch({.DeploymentFile = deployment});
  ReachSelector();
  int played = 0, refused = 0;
  // Goes on until both outcomes have come up eight times, so neither can go untested by chance.
  for (int round = 0; played < 8 || refused < 8; ++round) {
    // Fails the test instead of looping forever when one of the outcomes no longer occurs.
    ASSERT_LT(round, 500);
    SCOPED_TRACE(round);
    // Damage always starts from the sound document and does not add up over the rounds.
    const std::string text = mutator.Document(soundContent);
    // Most are refused alike, and the whole app need not be put through them all.
    if (!Content::Parse(text) && refused >= 8) continue;
    Serve(content, text);
    if (TryToOpen("Cards")) {
      ++played;
      Draw();
      ScoreAMatch();
      Draw();
    } else {
      ++refused;
    }
    Testing::Monkey(*app, round).ReturnToSelector();
  }
}

TEST_F(Mutated, ARemoteConfigurationLeavesTheShippedContentsPlayable) {
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    // Served before the launch, so that the app meets the damaged configuration from its start.
    Serve(config, mutator.Document(soundConfig));
    Launch({.DeploymentFile = deployment});
    ReachSelector();
    Testing::Monkey monkey(*app, round);
    monkey.ReturnToSelector();
    // The result is ignored: a damaged configuration may rightly make Cards unavailable. Food has
    // no address in the deployment and must open all the same.
    TryToOpen("Cards");
    monkey.ReturnToSelector();
    EXPECT_TRUE(TryToOpen("Food"));
  }
}

TEST_F(Mutated, StoredValuesLeaveEveryScreenUsable) {
  Launch({.DeploymentFile = deployment});
  ReachMainMenu();
  // A first tour with sound values fills the tables, and quitting ends the app's use of the store
  // before it is read here.
  TourTheRecords();
  Quit();
  // This row makes sure that there is a language to damage even if the tour stored none.
  std::vector<Store::Change> sound{{"platform", "language", "English"}};
  for (const char* table : {"preferences", "platform", "game_service", "analytics"}) {
    const std::vector<Store::Row> rows = Platform::SqliteStore(folder.Path()).Read(table);
    // An empty table would leave nothing to damage, and the test would pass without trying it.
    ASSERT_FALSE(rows.empty()) << table;
    for (const Store::Row& row : rows) sound.push_back({table, row.Key, row.Content});
  }

  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    // Starting from the sound rows puts back what the last round damaged under their keys. Rows
    // under random keys stay and pile up.
    std::vector<Store::Change> damaged = sound;
    for (const Store::Change& row : sound) {
      // The three draws are independent: a row may get a damaged value (2 in 3), lose its value (1
      // in 20) and turn up under a random key (1 in 20) in the same round.
      if (mutator.Below(3) > 0) damaged.push_back({row.Table, row.Key, mutator.Value(*row.Content)});
      if (mutator.Below(20) == 0) damaged.push_back({row.Table, row.Key, std::nullopt});
      if (mutator.Below(20) == 0) damaged.push_back({row.Table, mutator.Text(), row.Content});
    }
    // Written between Quit and Launch, so that no running app can overwrite the damage or hold
    // older values.
    ASSERT_TRUE(Platform::SqliteStore(folder.Path()).Write(damaged));

    Launch({.DeploymentFile = deployment});
    ReachMainMenu();
    TourTheRecords();
    Testing::Monkey monkey(*app, round);
    monkey.Play(600);
    monkey.ReturnToSelector();
    Quit();
  }
}

}  // namespace
}  // namespace Brevmoor::Velkos

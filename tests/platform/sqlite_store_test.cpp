/*
 * Runs the store on a real SQLite file and hinders it with damage, locks, missing rights, a full
 * disk and a kill, then checks what can be read, what was refused and what was logged. Most tests
 * save a game, hinder the store and open it again. ExpectToCatchUpAfter holds the second half that
 * several share: the refusal, the removal of the hindrance, and a write that succeeds without a
 * new store.
 */
#include "platform/sqlite_store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>

#include "engine/core/log.h"
#include "platform/sqlite_database.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Platform::SqliteDatabase;
using Platform::SqliteStore;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Value = Engine::Store::Value;
using Values = std::map<std::string, Value>;

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// File modes do not bind the superuser, so a test that is run as root steps down.
class OrdinaryUser {
 public:
  explicit OrdinaryUser(const fs::path& folder) {
    if (!wasRoot_) return;
    constexpr uid_t kNobody = 65534;
    // The folder is given away first, since after seteuid the process could no longer change its
    // owner. Only the effective user changes, which is why the destructor can return to root.
    EXPECT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
    EXPECT_EQ(seteuid(kNobody), 0);
  }
  ~OrdinaryUser() { EXPECT_TRUE(!wasRoot_ || seteuid(0) == 0); }

 private:
  bool wasRoot_ = geteuid() == 0;
};

class SqliteStoreTest : public ::testing::Test {
 protected:
  SqliteStoreTest() {
    listener_ =
        Engine::Log::Written().Add([this](const Engine::Log::Line& line) { logged.push_back(line.Message); });
  }
  ~SqliteStoreTest() override { Engine::Log::Written().Remove(listener_); }

  void Open() {
    store.reset();
    store.emplace(folder);
  }
  bool Put(const Values& values, const std::string& table = "preferences") {
    std::vector<Engine::Store::Change> changes;
    for (const auto& [key, value] : values) changes.push_back({table, key, value});
    return store->Write(changes);
  }
  Values Read(const std::string& table = "preferences") {
    Values values;
    for (const auto& row : store->Read(table)) values[row.Key] = row.Content;
    return values;
  }
  void SaveAGame() {
    Open();
    ASSERT_TRUE(Put(saved));
    store.reset();
  }
  // The store has the saved game, refuses a newer one with a single complaint, and takes it after `mend`.
  void ExpectToCatchUpAfter(const std::function<void()>& mend) {
    const Values newer{{"best", 2000}};
    EXPECT_FALSE(Put(newer));
    EXPECT_FALSE(Put(newer));
    EXPECT_EQ(Read(), saved);
    mend();
    EXPECT_TRUE(Put(newer));
    Open();
    EXPECT_EQ(Read(), newer);
    // The log is kept from the start of the test, so this also shows that the second refusal and
    // the reopening added no line.
    EXPECT_THAT(logged, ElementsAre(HasSubstr("cannot be written")));
    EXPECT_FALSE(fs::exists(file + ".corrupt"));
  }

  Testing::TempFolder temp;
  OrdinaryUser user{temp.Path()};
  const std::string folder = temp.Path() / "share/velkos";
  const std::string file = folder + "/preferences.sqlite";
  const Values saved{{"best", 1080}};
  std::optional<SqliteStore> store;
  std::vector<std::string> logged;

 private:
  unsigned listener_;
};

TEST_F(SqliteStoreTest, KeepsEveryKindOfValueInItsOwnTable) {
  // These values would show a change of kind on the way: 2.0 must not return as a whole number,
  // nor "007" as 7. The quotes in the last pair would break a statement pasted together from text.
  Values values{{"1000", 1},       {"whole", 2.0}, {"time", 95.1},
                {"digits", "007"}, {"empty", ""},  {"it's", "猫\"'"}};
  Open();
  ASSERT_TRUE(Put(values));
  ASSERT_TRUE(Put({{"time", "other"}}, "platform"));
  ASSERT_TRUE(store->Write({{{"preferences", "time", std::nullopt}}}));
  values.erase("time");
  EXPECT_EQ(Read(), values);

  Open();
  EXPECT_EQ(Read(), values);
  EXPECT_EQ(Read("platform"), (Values{{"time", "other"}}));
  EXPECT_TRUE(Read("unwritten").empty());
  EXPECT_TRUE(logged.empty());
}

TEST_F(SqliteStoreTest, RefusesASecondCopyWhileTheFirstRuns) {
  Open();
  EXPECT_THAT([&] { SqliteStore second(folder); },
              ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  EXPECT_TRUE(Put(saved));
}

TEST_F(SqliteStoreTest, SetsEachCorruptFileAsideUntouchedAndStartsAfresh) {
  SaveAGame();
  const std::string sound = Contents(file);
  // Each file set aside stays where it is, so the next one gets a higher number and the order of
  // the cases fixes the suffixes.
  const std::pair<const char*, std::string> cases[] = {
      {".corrupt", "This was never a database."},
      {".corrupt-2", sound.substr(0, sound.size() / 2)},
      {".corrupt-3", sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x')},
      {".corrupt-4", std::string(sound).replace(47, 1, "x")},  // The number of its format.
  };
  for (const auto& [suffix, damaged] : cases) {
    store.reset();
    logged.clear();
    std::ofstream(file, std::ios::binary) << damaged;
    Open();
    EXPECT_TRUE(Read().empty());
    EXPECT_TRUE(Put(saved));
    EXPECT_THAT(logged, ElementsAre(HasSubstr(file + suffix)));
  }
  for (const auto& [suffix, damaged] : cases) EXPECT_TRUE(Contents(file + suffix) == damaged) << suffix;
  Open();
  EXPECT_EQ(Read(), saved);
}

TEST_F(SqliteStoreTest, CatchesUpAfterAnotherWriterLetsGo) {
  SaveAGame();
  Open();
  SqliteDatabase other(file);
  other.Execute("BEGIN IMMEDIATE");
  ExpectToCatchUpAfter([&] { other.Execute("ROLLBACK"); });
}

TEST_F(SqliteStoreTest, ReadsAStoreThatIsLockedEvenAgainstReaders) {
  SaveAGame();
  SqliteDatabase other(file);
  // In DELETE mode an exclusive transaction shuts out readers too, which it would not under
  // write-ahead logging. The pending DELETE must not make the saved game look gone.
  other.Execute("PRAGMA journal_mode = DELETE; BEGIN EXCLUSIVE; DELETE FROM preferences");
  Open();
  ExpectToCatchUpAfter([&] { other.Execute("ROLLBACK"); });
}

TEST_F(SqliteStoreTest, ReadsAReadOnlyFile) {
  SaveAGame();
  fs::permissions(file, fs::perms::owner_read);
  Open();
  ExpectToCatchUpAfter([&] { fs::permissions(file, fs::perms::owner_all); });
}

TEST_F(SqliteStoreTest, ReadsFromAReadOnlyFolder) {
  SaveAGame();
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  Open();
  ExpectToCatchUpAfter([&] { fs::permissions(folder, fs::perms::owner_all); });
}

TEST_F(SqliteStoreTest, CatchesUpWhenTheDiskHasRoomAgain) {
  SaveAGame();
  Open();
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // With a soft limit of 0 bytes writes to files fail, and ignoring SIGXFSZ turns the signal that
  // would end the process into a plain error. The hard limit stays as it was, so the soft one can
  // be raised again.
  const rlimit full{0, roomy.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  ExpectToCatchUpAfter([&] { setrlimit(RLIMIT_FSIZE, &roomy); });
}

TEST_F(SqliteStoreTest, NeverPutsDefaultsOverGamesThatItCouldNotRead) {
  SaveAGame();
  fs::permissions(file, fs::perms::none);
  Open();
  EXPECT_TRUE(Read().empty());
  fs::permissions(file, fs::perms::owner_all);
  // The file is readable again, but this store began without its 1080, so it must go on refusing.
  // Only the store opened afterwards reads the game.
  EXPECT_FALSE(Put({{"best", 0}}));
  EXPECT_THAT(logged, ElementsAre(HasSubstr("cannot be read")));
  Open();
  EXPECT_EQ(Read(), saved);
}

TEST_F(SqliteStoreTest, SavesAFirstGameOnceItsFolderCanBeMade) {
  fs::permissions(temp.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  Open();
  EXPECT_FALSE(Put(saved));
  fs::permissions(temp.Path(), fs::perms::owner_all);
  EXPECT_TRUE(Put(saved));
  Open();
  EXPECT_EQ(Read(), saved);
}

TEST_F(SqliteStoreTest, AKilledGameLeavesWholeTransactionsAndAllThatWereConfirmed) {
  const auto gameOver = [](std::int64_t number) {
    Values values;
    for (int key = 0; key < 200; ++key) values[std::string(100, 'k') + std::to_string(key)] = number;
    return values;
  };
  for (int round = 0; round < 12; ++round) {
    store.reset();
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      Open();
      // A number is sent only after Put has confirmed it. Rounds start a million apart, so what
      // round 2 left behind cannot pass for round 3.
      for (std::int64_t n = round * 1'000'000; Put(gameOver(n)) && write(channel[1], &n, sizeof n) > 0;) ++n;
      _exit(1);
    }
    // If this process still held the writing end, the read loop below would never see the end of
    // the pipe.
    close(channel[1]);
    std::int64_t confirmed = -1;
    EXPECT_GT(read(channel[0], &confirmed, sizeof confirmed), 0);
    usleep(round * 2300);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    while (read(channel[0], &confirmed, sizeof confirmed) > 0) continue;
    close(channel[0]);

    Open();
    // The kill can fall between a commit and its report: if 3000007 was the last number received,
    // the file may hold 3000008. All 200 keys carry one number, so a half-written transaction
    // matches neither.
    EXPECT_TRUE(Read() == gameOver(confirmed) || Read() == gameOver(confirmed + 1)) << "round " << round;
  }
  EXPECT_TRUE(logged.empty());
}

}  // namespace

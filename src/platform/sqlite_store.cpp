#include "platform/sqlite_store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/core/log.h"
#include "platform/sqlite_database.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// SQLite keeps a database's newest changes beside it, so the three belong together. The database comes
// last: a move that is cut short must not leave its log to a successor.
constexpr const char* kFileSuffixes[] = {"-wal", "-journal", ""};

// With a write-ahead log a commit is a single flush to disk, and a tool that reads the store does not hold
// the game up. The log stays short, so that folding it into the file fits into a frame too.
constexpr const char* kSettings =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = 128";

std::string Quoted(const std::string& name) {
  std::string quoted = "\"";
  for (const char c : name) quoted.append(c == '"' ? 2 : 1, c);
  return quoted + '"';
}

bool IsDamage(const SqliteError& error) {
  return error.Code == SQLITE_CORRUPT || error.Code == SQLITE_NOTADB;
}

void CheckIntegrity(SqliteDatabase& database) {
  try {
    auto check = database.Prepare("PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw SqliteError(SQLITE_CORRUPT, "its pages do not agree");
  } catch (const SqliteError& error) {
    // SQLite has no code of its own for a header that names an unknown format.
    throw SqliteError(error.Code == SQLITE_ERROR ? SQLITE_CORRUPT : error.Code, error.what());
  }
}

}  // namespace

// The lock is on the folder itself, so it needs no room and no right to write, and it ends with the process.
class SqliteStore::FolderLock {
 public:
  explicit FolderLock(const std::string& folder)
      : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
        // A file system that has no locks must not keep the player out.
        contested_(descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {}
  ~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  bool IsHeld() const { return descriptor_ >= 0 && !contested_; }
  bool IsContested() const { return contested_; }

 private:
  int descriptor_;
  bool contested_;
};

SqliteStore::SqliteStore(const std::string& folder) : folder_(folder), path_(folder + "/preferences.sqlite") {
  if (!ClaimFolder() && lock_->IsContested()) {
    throw std::runtime_error(
        fmt::format("another copy is already running on the saved games in {}", folder_));
  }
  try {
    Connect();
  } catch (const SqliteError& error) {
    if (!wasRead_ && !IsDamage(error)) ReadFromCopy();
    Recover(error);
  }
}

SqliteStore::~SqliteStore() {
  if (database_) database_->SetTidyOnClose(true);
}

std::vector<Engine::Store::Row> SqliteStore::Read(const std::string& table) {
  std::vector<Row> rows;
  if (const auto found = tables_.find(table); found != tables_.end()) {
    for (const auto& [key, value] : found->second) rows.push_back({key, value});
  }
  return rows;
}

bool SqliteStore::Write(std::span<const Change> changes) {
  try {
    if (!database_) Connect();
    Commit(changes);
  } catch (const SqliteError& error) {
    Recover(error);
    return false;
  }
  for (const Change& change : changes) {
    if (change.Content) {
      tables_[change.Table][change.Key] = *change.Content;
    } else {
      tables_[change.Table].erase(change.Key);
    }
  }
  faultReported_ = false;
  return true;
}

// Everything is read at the start. A read that failed later would look like a table with nothing in it.
SqliteStore::Tables SqliteStore::ReadAll(SqliteDatabase& database) {
  CheckIntegrity(database);
  Tables tables;
  auto list = database.Prepare(
      "SELECT t.name, sum(c.name IN ('key', 'value')) = 2 FROM sqlite_schema t, pragma_table_info(t.name) c "
      "WHERE t.type = 'table' GROUP BY t.name");
  while (list.Step()) {
    const std::string name = list.Text(0);
    if (list.Text(1) != "1") {
      if (name == "preferences") throw SqliteError(SQLITE_CORRUPT, "its preferences are not keys and values");
      continue;
    }
    auto rows = database.Prepare("SELECT key, value FROM " + Quoted(name));
    while (rows.Step()) {
      if (auto value = rows.Column(1)) tables[name][rows.Text(0)] = std::move(*value);
    }
  }
  return tables;
}

bool SqliteStore::ClaimFolder() {
  if (lock_ && lock_->IsHeld()) return true;
  std::error_code ignored;
  fs::create_directories(folder_, ignored);
  lock_ = std::make_unique<FolderLock>(folder_);
  return lock_->IsHeld();
}

void SqliteStore::Connect() {
  if (!ClaimFolder()) throw SqliteError(SQLITE_CANTOPEN, "its folder cannot be opened");
  auto database = std::make_unique<SqliteDatabase>(path_);
  if (!wasRead_) {
    Tables found = ReadAll(*database);
    // A fault on record means that the game has begun from its defaults, which must not replace real games.
    if (faultReported_ && !found.empty()) throw SqliteError(SQLITE_ABORT, "it was unreadable at the start");
    tables_ = std::move(found);
    wasRead_ = true;
  }
  database->Execute(kSettings);
  database_ = std::move(database);
}

// SQLite will not read a file that is locked, or whose side files it cannot write. A copy has neither
// trouble, and opens at the last finished transaction.
void SqliteStore::ReadFromCopy() {
  std::error_code error;
  std::string scratch = fs::temp_directory_path(error) / "velkos-XXXXXX";
  if (error || !mkdtemp(scratch.data())) return;
  try {
    const std::string copy = scratch + "/copy";
    for (const char* suffix : kFileSuffixes) {
      if (*suffix && !fs::exists(path_ + suffix)) continue;
      fs::copy_file(path_ + suffix, copy + suffix);
      fs::permissions(copy + suffix, fs::perms::owner_read | fs::perms::owner_write);
    }
    SqliteDatabase database(copy);
    tables_ = ReadAll(database);
    wasRead_ = true;
  } catch (const std::runtime_error&) {
    // The store stays unread. A copy that was torn by another writer says nothing about the file itself.
  }
  fs::remove_all(scratch, error);
}

void SqliteStore::Commit(std::span<const Change> changes) {
  struct Statements {
    SqliteDatabase::Statement Put, Erase;
  };
  std::map<std::string, Statements> prepared;
  const auto statementsFor = [&](const std::string& table) -> Statements& {
    if (const auto found = prepared.find(table); found != prepared.end()) return found->second;
    const std::string name = Quoted(table);
    database_->Execute(fmt::format("CREATE TABLE IF NOT EXISTS {}(key TEXT PRIMARY KEY, value)", name));
    Statements statements{database_->Prepare(fmt::format("REPLACE INTO {}(key, value) VALUES(?, ?)", name)),
                          database_->Prepare(fmt::format("DELETE FROM {} WHERE key = ?", name))};
    return prepared.emplace(table, std::move(statements)).first->second;
  };

  database_->Execute("BEGIN IMMEDIATE");
  if (needsRefill_) {
    for (const auto& [table, rows] : tables_) {
      for (const auto& [key, value] : rows) statementsFor(table).Put.Bind(1, key).Bind(2, value).Step();
    }
  }
  for (const Change& change : changes) {
    Statements& statements = statementsFor(change.Table);
    if (change.Content) {
      statements.Put.Bind(1, change.Key).Bind(2, *change.Content).Step();
    } else {
      statements.Erase.Bind(1, change.Key).Step();
    }
  }
  database_->Execute("COMMIT");
  needsRefill_ = false;
}

void SqliteStore::Recover(const SqliteError& error) {
  database_.reset();  // This also rolls back what was begun.
  if (!IsDamage(error) || !SetAside()) ReportOnce(error.what());
}

bool SqliteStore::SetAside() {
  std::error_code error;
  std::string aside = path_ + ".corrupt";
  for (int number = 2; fs::exists(aside, error); ++number)
    aside = fmt::format("{}.corrupt-{}", path_, number);
  for (const char* suffix : kFileSuffixes) {
    if (fs::exists(path_ + suffix, error)) fs::rename(path_ + suffix, aside + suffix, error);
    if (error) return false;
  }
  fs::remove(path_ + "-shm", error);
  Engine::Log::Error(fmt::format("The store was corrupt and has been set aside as {}.", aside));
  wasRead_ = needsRefill_ = true;
  return true;
}

void SqliteStore::ReportOnce(const std::string& fault) {
  if (std::exchange(faultReported_, true)) return;
  Engine::Log::Error(fmt::format("The store {} cannot be {} ({}). {}", path_, wasRead_ ? "written" : "read",
                                 fault,
                                 wasRead_ ? "Changes are kept and will be saved when it can be."
                                          : "Nothing will be saved over what it holds."));
}

}  // namespace Platform

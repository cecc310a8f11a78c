#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/services/store.h"

namespace Platform {

class SqliteDatabase;
struct SqliteError;

// The store in <folder>/preferences.sqlite. Whatever is wrong with the file, the game goes on:
// - a damaged file is set aside under another name, and a new one takes its place;
// - one that is locked, read-only or on a full disk is still read, and refuses writes until it recovers;
// - one that cannot be read at all is never written over, since the game has started without its records.
class SqliteStore final : public Engine::Store {
 public:
  // Throws std::runtime_error if another copy of the game uses the folder.
  explicit SqliteStore(const std::string& folder);
  ~SqliteStore() override;

  std::vector<Row> Read(const std::string& table) override;
  bool Write(std::span<const Change> changes) override;

 private:
  using Tables = std::map<std::string, std::map<std::string, Value>>;
  class FolderLock;

  static Tables ReadAll(SqliteDatabase& database);
  bool ClaimFolder();
  void Connect();
  void ReadFromCopy();
  void Commit(std::span<const Change> changes);
  void Recover(const SqliteError& error);
  bool SetAside();
  void ReportOnce(const std::string& fault);

  std::string folder_, path_;
  std::unique_ptr<FolderLock> lock_;
  std::unique_ptr<SqliteDatabase> database_;  // Null after a fault, until the next write tries again.
  Tables tables_;                             // What the file holds.
  bool wasRead_ = false;
  bool needsRefill_ = false;  // The file was set aside, and its successor has yet to get `tables_`.
  bool faultReported_ = false;
};

}  // namespace Platform

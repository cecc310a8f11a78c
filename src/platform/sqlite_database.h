#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/services/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

struct SqliteError : std::runtime_error {
  SqliteError(int code, const std::string& message) : runtime_error(message), Code(code & 0xff) {}
  int Code;  // SQLite's primary result code.
};

// One connection. It never waits for a lock, and whatever fails throws a SqliteError.
class SqliteDatabase {
 public:
  class Statement {
   public:
    // Parameters count from 1, columns from 0.
    Statement& Bind(int parameter, const Engine::Store::Value& value);
    // Answers whether there is a row. After the last one the statement is ready to run again.
    bool Step();
    // Nothing for a NULL or a BLOB.
    std::optional<Engine::Store::Value> Column(int column) const;
    std::string Text(int column) const;

   private:
    friend class SqliteDatabase;
    explicit Statement(sqlite3_stmt* statement);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
  };

  // Creates the file if there is none; refuses one that cannot be written.
  explicit SqliteDatabase(const std::string& path);

  void Execute(const std::string& sql);
  Statement Prepare(const std::string& sql);
  // Whether closing folds the write-ahead log into the file. At first it does not.
  void SetTidyOnClose(bool tidy);

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace Platform

/*
 * Puts SQLite's C interface behind objects that free their own handles and turn failing result
 * codes into a SqliteError. The constructor opens the connection, Execute runs a command that
 * needs no parameters and no answer, and Prepare compiles one into a statement. A statement is
 * then bound, stepped, and read column by column while Step answers true.
 */
#include "platform/sqlite_database.h"

#include <sqlite3.h>

namespace Platform {
namespace {

void Check(int result, sqlite3* connection) {
  if (result != SQLITE_OK) throw SqliteError(result, sqlite3_errmsg(connection));
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::string& path) : connection_(nullptr, sqlite3_close_v2) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(path.c_str(), &opened);
  // Ownership comes before the check: sqlite3_open usually gives a handle even when it fails, and
  // that handle must still be closed.
  connection_.reset(opened);
  Check(result, opened);
  // Reading a write-protected file would leave write-protected side files behind, and those would go on
  // refusing writes after the file itself was put right.
  if (sqlite3_db_readonly(opened, "main")) throw SqliteError(SQLITE_READONLY, "the file is read-only");
  SetTidyOnClose(false);
}

void SqliteDatabase::Execute(const std::string& sql) {
  Check(sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr), connection_.get());
}

SqliteDatabase::Statement SqliteDatabase::Prepare(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr), connection_.get());
  return Statement(statement);
}

void SqliteDatabase::SetTidyOnClose(bool tidy) {
  // The option says when not to fold the log in, so `tidy` is turned round: false passes 1.
  sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int{!tidy}, nullptr);
}

SqliteDatabase::Statement::Statement(sqlite3_stmt* statement) : statement_(statement, sqlite3_finalize) {}

SqliteDatabase::Statement& SqliteDatabase::Statement::Bind(int parameter, const Engine::Store::Value& value) {
  sqlite3_stmt* statement = statement_.get();
  int result = SQLITE_OK;
  if (const auto* integer = std::get_if<std::int64_t>(&value)) {
    result = sqlite3_bind_int64(statement, parameter, *integer);
  } else if (const auto* real = std::get_if<double>(&value)) {
    result = sqlite3_bind_double(statement, parameter, *real);
  } else {
    const auto& text = std::get<std::string>(value);
    // SQLITE_TRANSIENT has SQLite copy the text, so `value` may be gone by the time of Step.
    result =
        sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  Check(result, sqlite3_db_handle(statement));
  return *this;
}

// The reset keeps the bound values, so a parameter that is not bound again runs with its last one.
bool SqliteDatabase::Statement::Step() {
  if (sqlite3_step(statement_.get()) == SQLITE_ROW) return true;
  // A reset answers with the step's error, if it had one.
  Check(sqlite3_reset(statement_.get()), sqlite3_db_handle(statement_.get()));
  return false;
}

std::optional<Engine::Store::Value> SqliteDatabase::Statement::Column(int column) const {
  switch (sqlite3_column_type(statement_.get(), column)) {
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement_.get(), column)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement_.get(), column);
    case SQLITE_TEXT: return Text(column);
    default: return std::nullopt;
  }
}

std::string SqliteDatabase::Statement::Text(int column) const {
  // The text is fetched before its length, since fetching may convert the value: an integer 1
  // comes out as "1", and a NULL as an empty string.
  const unsigned char* text = sqlite3_column_text(statement_.get(), column);
  return {text, text + sqlite3_column_bytes(statement_.get(), column)};
}

}  // namespace Platform

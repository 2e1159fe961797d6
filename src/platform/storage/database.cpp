/*
 * Wraps one SQLite connection. Run prepares, binds, steps and finalises a statement, Transaction
 * puts several of them between BEGIN and COMMIT, and Check turns SQLite's result codes into a
 * DatabaseError that tells damage from a refused write.
 */
#include "platform/storage/database.h"

#include <sqlite3.h>

#include <cerrno>
#include <memory>

namespace tevra::platform {
namespace {

// How long a statement waits for another connection's lock before it fails. That failure does not
// count as damage.
constexpr int kLockWaitMs = 1000;

int Bind(sqlite3_stmt* statement, int position, const Database::Value& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) {
    return sqlite3_bind_int64(statement, position, *number);
  }
  const auto& text = std::get<std::string>(value);
  // SQLITE_STATIC makes no copy, so the text must outlive the statement's steps; Run's arguments
  // do.
  return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Value Column(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
    return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
  }
  // Blob before length, since fetching the blob may convert the value. A NULL or an empty blob
  // gives a null pointer.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  if (bytes == nullptr) return std::string();
  return std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

WriteRefusal RefusalOf(int result, int system_error) {
  if (result == SQLITE_FULL) return WriteRefusal::NoRoom;
  if (result == SQLITE_READONLY || result == SQLITE_PERM) return WriteRefusal::NoPermission;
  // Only a failed read, write or open leaves the system's error number to tell the cause; it may be stale.
  if (result != SQLITE_IOERR && result != SQLITE_CANTOPEN) return WriteRefusal::Other;
  switch (system_error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return WriteRefusal::NoRoom;
    case EACCES:
    case EPERM:
    case EROFS: return WriteRefusal::NoPermission;
    default: return WriteRefusal::Other;
  }
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
  try {
    Check(sqlite3_open(file.c_str(), &connection_));
    sqlite3_busy_timeout(connection_, kLockWaitMs);
    Run("PRAGMA synchronous = FULL");
    Run("PRAGMA secure_delete = ON");
  } catch (const DatabaseError&) {
    // The destructor does not run when the constructor throws, and SQLite usually leaves a
    // connection to close even after a failed open.
    sqlite3_close(connection_);
    throw;
  }
}

Database::~Database() { sqlite3_close(connection_); }

std::vector<Database::Row> Database::Run(const char* statement, std::initializer_list<Value> arguments) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(connection_, statement, -1, &prepared, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
  int position = 0;
  // SQLite counts parameters from 1, hence the increment before use.
  for (const Value& argument : arguments) Check(Bind(prepared, ++position, argument));

  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
      row.push_back(Column(prepared, column));
    }
  }
  // The error's message is taken before the statement is finalised, as the exception is built
  // first.
  if (result != SQLITE_DONE) Check(result);
  return rows;
}

void Database::Transaction(const std::function<void()>& work) {
  // Takes the write lock at once, so waiting for it happens before `work` has done anything.
  // SQLite does not nest BEGIN, so `work` must not start a transaction itself.
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // Not through Run, because a failing rollback would throw and replace the first error. SQLite
    // may already have rolled back by itself.
    sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Check(int result) const {
  if (result == SQLITE_OK) return;
  // The statements are fixed, so a plain error means that the tables are not what we made.
  const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw DatabaseError(sqlite3_errmsg(connection_), damaged,
                      RefusalOf(result, sqlite3_system_errno(connection_)));
}

}  // namespace tevra::platform

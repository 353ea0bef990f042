#include "engine/core/database.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>

#include "engine/core/fault.h"

namespace engine {
namespace {

int Bind(sqlite3_stmt* statement, int position, const Database::Parameter& parameter) {
  if (const auto* number = std::get_if<int64_t>(&parameter)) return sqlite3_bind_int64(statement, position, *number);
  const auto text = std::get<std::string_view>(parameter);
  return sqlite3_bind_text(statement, position, text.empty() ? "" : text.data(), Count(text), SQLITE_STATIC);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_INTEGER || type == SQLITE_NULL) {
      row.columns.emplace_back(int64_t{sqlite3_column_int64(statement, column)});
    } else {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      row.columns.emplace_back(std::string(text ? text : "", sqlite3_column_bytes(statement, column)));
    }
  }
  return row;
}

}  // namespace

// SQLite gives one code both for a header that forbids writing and for a file that it is not let write. Root is let
// write any file, so a file that no one is meant to write counts as refused too. A file system mounted to be read
// only refuses every file, whatever its permissions, and root too.
std::optional<std::string> WriteRefusal(const Path& file) {
  using std::filesystem::perms;
  constexpr const char* kForbidden = "its permissions forbid it";
  std::error_code unknown;
  const perms permissions = std::filesystem::status(file, unknown).permissions();
  if (unknown) return kForbidden;
  if (access(file.c_str(), W_OK) != 0) return errno == EROFS ? std::generic_category().message(EROFS) : kForbidden;
  const perms anyone_writes = perms::owner_write | perms::group_write | perms::others_write;
  if ((permissions & anyone_writes) == perms::none) return kForbidden;
  return std::nullopt;
}

bool MayWrite(const Path& file) { return !WriteRefusal(file); }

namespace {

bool IsOutsideTheBytes(int status, int detailed_status, const Path& file) {
  switch (status) {
    case SQLITE_PERM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PROTOCOL:
    case SQLITE_NOLFS:
    case SQLITE_AUTH:
      return true;
    case SQLITE_READONLY:
      // The detailed codes name a folder, a lock or a journal that cannot be written.
      return detailed_status != SQLITE_READONLY || !MayWrite(file);
    default:
      return false;
  }
}

}  // namespace

bool Database::Row::IsInt(int column) const { return std::holds_alternative<int64_t>(At(columns, column)); }

int64_t Database::Row::Int(int column) const {
  if (!IsInt(column)) Fail("column {} holds no integer", column);
  return std::get<int64_t>(At(columns, column));
}

const std::string& Database::Row::Text(int column) const {
  if (IsInt(column)) Fail("column {} holds no text", column);
  return std::get<std::string>(At(columns, column));
}

Database::Database(const Path& file, Use use, Closing closing) : file_(file) {
  const bool writes = use == Use::kReadAndWrite;
  if (writes && !std::filesystem::exists(file)) {
    try {
      WriteFileSafely(file, "", Access::kUserOnly);
    } catch (const Fault& refusal) {
      throw UnreachableDatabase(refusal.what());
    }
  }
  sqlite3* opened = nullptr;
  const int flags = writes ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  const int status = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
  handle_ = {opened, sqlite3_close};
  // Before anything reads the file: a PRAGMA that fails throws, and the close that follows would otherwise move the
  // log into the file.
  if (closing == Closing::kLeavesTheLog) sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Check(status);
  sqlite3_busy_timeout(opened, kBusyTimeoutMs);
  if (writes) RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

void Database::RunScript(const char* sql) { Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr)); }

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
  std::vector<Row> rows;
  Each(sql, parameters, [&](Row row) { rows.push_back(std::move(row)); });
  return rows;
}

void Database::Each(const char* sql, std::initializer_list<Parameter> parameters,
                    const std::function<void(Row)>& take) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);
  int position = 0;
  for (const Parameter& parameter : parameters) Check(Bind(statement, ++position, parameter));

  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) take(ReadRow(statement));
  Check(status);
}

void Database::Transaction(const std::function<void()>& body) {
  RunScript("BEGIN IMMEDIATE");
  try {
    body();
    RunScript("COMMIT");
  } catch (...) {
    sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

int64_t Database::LastInsertedId() const { return sqlite3_last_insert_rowid(handle_.get()); }

int Database::ChangedRows() const { return sqlite3_changes(handle_.get()); }

void Database::LetTheCloseMoveTheLog() {
  sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

// A connection in WAL form holds a shared lock on the file for as long as it is open, so that one which asks for the
// file alone is refused while any other is open. It is refused at once: no other of this game's is open then.
bool Database::OthersHaveItOpen() {
  sqlite3* handle = handle_.get();
  sqlite3_busy_timeout(handle, 0);
  const int status =
      sqlite3_exec(handle, "PRAGMA locking_mode = EXCLUSIVE; BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_busy_timeout(handle, kBusyTimeoutMs);
  return (status & 0xff) == SQLITE_BUSY || (status & 0xff) == SQLITE_LOCKED;
}

void Database::Check(int status) const {
  if (status == SQLITE_OK || status == SQLITE_DONE) return;
  const std::string message = fmt::format("{}: {}", file_.string(), sqlite3_errmsg(handle_.get()));
  if (IsOutsideTheBytes(status, sqlite3_extended_errcode(handle_.get()), file_)) throw UnreachableDatabase(message);
  throw Fault(message);
}

bool IsWholeAsItIs(const Path& file) {
  // Read as immutable, SQLite takes no lock and looks for no journal, so that it neither makes a file nor changes one.
  std::string uri = "file:";
  for (const char c : std::filesystem::absolute(file).string()) {
    const bool special = c == '%' || c == '?' || c == '#';
    uri += special ? fmt::format("%{:02X}", c) : std::string(1, c);
  }
  uri += "?immutable=1";
  sqlite3* opened = nullptr;
  const int status = sqlite3_open_v2(uri.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle(opened, sqlite3_close);
  sqlite3_stmt* statement = nullptr;
  if (status != SQLITE_OK ||
      sqlite3_prepare_v2(opened, "PRAGMA integrity_check", -1, &statement, nullptr) != SQLITE_OK) {
    return false;
  }
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);
  if (sqlite3_step(statement) != SQLITE_ROW) return false;
  const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  return answer && std::string_view(answer) == "ok" && sqlite3_step(statement) == SQLITE_DONE;
}

}  // namespace engine

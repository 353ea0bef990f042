// A small SQLite wrapper. Values reach a statement only as bound parameters; every failure is a Fault.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/files.h"

struct sqlite3;

namespace engine {

// The file cannot be read or written for a cause outside its bytes: the permissions of the file or its folder, a full
// disk, a lock that another holds, a failing device. Any other failure lies in the statement or in the file.
class UnreachableDatabase : public Fault {
 public:
  using Fault::Fault;
};

// Why the game may not write the file, such as "its permissions forbid it", or nothing where it may. Not where no one
// is meant to, even as root.
std::optional<std::string> WriteRefusal(const Path& file);
// Whether the game may write the file: where WriteRefusal gives nothing.
bool MayWrite(const Path& file);

// Whether SQLite's check of the whole file says ok. The file is read as it is, without any journal beside it, and no
// file is made or changed.
bool IsWholeAsItIs(const Path& file);

class Database {
 public:
  using Parameter = std::variant<int64_t, std::string_view>;

  // How long a statement waits for a lock that another holds before it fails.
  static constexpr int kBusyTimeoutMs = 5000;

  struct Row {
    std::vector<std::variant<int64_t, std::string>> columns;

    bool IsInt(int column) const;
    int64_t Int(int column) const;
    const std::string& Text(int column) const;
  };

  enum class Use { kReadAndWrite, kReadOnly };

  // What the last connection's close does with the file's write-ahead log: it moves the log into the file and removes
  // it, or it leaves both as they are, as for a file that may be damaged and is to be set aside with its log.
  enum class Closing { kMovesTheLog, kLeavesTheLog };

  // Creates the file if need be, for the user alone. Each committed change is on the disk. A connection that only reads
  // asks for no change, and so opens a file in rollback form whose header forbids writing, which the other cannot
  // open; beside such a file it makes none of its own.
  explicit Database(const Path& file, Use use = Use::kReadAndWrite, Closing closing = Closing::kMovesTheLog);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs statements that take no parameters, such as a schema.
  void RunScript(const char* sql);
  // Runs one statement and gives its rows.
  std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});
  // The same, handing each row over as it is stepped: those before a step that fails are taken before it throws.
  void Each(const char* sql, std::initializer_list<Parameter> parameters, const std::function<void(Row)>& take);
  // All or nothing: whatever `body` throws undoes its changes and goes on to the caller.
  void Transaction(const std::function<void()>& body);
  int64_t LastInsertedId() const;
  int ChangedRows() const;

  // From now on the close moves the log into the file, as for a file found whole.
  void LetTheCloseMoveTheLog();
  // Whether another connection, of this process or another, has the file open. The answer is found with a lock that
  // this connection keeps for itself until it closes, so it is asked only just before the close.
  bool OthersHaveItOpen();

 private:
  void Check(int status) const;

  Path file_;
  std::shared_ptr<sqlite3> handle_;
};

}  // namespace engine

// How the local store reads its file, whole or damaged: every row that SQLite gives back is kept, whatever the file
// calls the table's columns, and nothing is written into a file that holds saves before it can be set aside.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/database.h"

namespace engine {

// What a key holds: a text or an integer.
using StoredValue = std::variant<int, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

// Runs `action` and gives the fault that stops it, where SQLite could reach the file and the statements are the
// store's own: what stops them then lies in the file's bytes. A fault outside them goes on to the caller.
template <class Action>
std::optional<std::string> DamageIn(Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (const UnreachableDatabase&) {
    throw;
  } catch (const Fault& damage) {
    return damage.what();
  }
  return std::nullopt;
}

// Makes the store's one table in a file that holds nothing yet.
void BeginStore(Database& store);

// Opens `file` into `database`, begins it if it holds nothing yet, and reads into `values` every row that SQLite gives
// back. Gives the first damage found, in the file or in its log. Where SQLite would not make the file ready to write,
// `database` is left empty and the rows are read through a connection that only reads. No connection's close moves
// the log into the file: `database` is to be let do so once the file is found whole.
std::optional<std::string> ReadStore(const Path& file, std::optional<Database>& database, StoredValues& values);

}  // namespace engine

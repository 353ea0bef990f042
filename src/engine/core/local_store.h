// The device's own saves: a key-value store of texts and integers, durable at each change, and a folder for files.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/files.h"

namespace engine {

class LocalStore {
 public:
  // The store is the folder's one owner. It makes the folder if need be and holds it for this process alone until
  // Close or the process's end, however that ends; one that another process holds is a fault that says so, and
  // nothing in it is read or written. Open while open lets the folder go first.
  //
  // A store that SQLite can reach but not use, or that fails the check of its whole file, is set aside and a new one
  // begun from what the read gave; only a file that cannot be read at all leaves the new store empty. The new store is
  // whole on the disk before the damaged one moves, and if it cannot be, the damaged one stays and the open is a fault
  // that names it. A store that SQLite cannot read or write for a cause outside the file's bytes, such as permissions,
  // a full disk or another's lock, is a fault that names the file. Until it is opened, the store lives in memory.
  static void Open(const Path& folder);
  static void Close();
  static const Path& Folder();

  static bool Has(std::string_view key);
  // A key holds one kind of value: reading it as the other kind gives the fallback.
  static std::string GetText(std::string_view key, std::string_view fallback = "");
  static int GetInt(std::string_view key, int fallback = 0);

  // A change that the disk refuses is logged and holds for this run; what was saved before stays saved.
  static void SetText(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void Remove(std::string_view key);
  static void RemoveAll();
};

}  // namespace engine

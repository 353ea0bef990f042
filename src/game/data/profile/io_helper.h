// Keeps one record in a file, as the Base64 text of its AES-encrypted JSON.
#pragma once

#include "engine/core/files.h"
#include "game/data/json_core.h"

namespace game {

class IOHelper {
 public:
  static bool IsFileExists(const Path& file);
  static bool IsDirectoryExists(const Path& folder);
  static void CreateDirectory(const Path& folder);
  static void DeleteFile(const Path& file);

  template <class Record>
  static void SetData(const Path& file, const Record& record) {
    WriteFileSafely(file, RijndaelEncrypt(JsonCore::ToJson(record), Key()));
  }

  // A file that cannot be read is set aside, and a new record takes its place.
  template <class Record>
  static Record GetData(const Path& file) {
    Record record;
    try {
      JsonCore::Read(Json::Parse(RijndaelDecrypt(ReadFile(file), Key())), record, JsonCore::Rule::kStrict);
    } catch (const Fault& fault) {
      Log::Error("{} cannot be read and is set aside: {}", file.string(), fault.what());
      SetAside(file);
      record = Record();
      SetData(file, record);
    }
    return record;
  }

 private:
  // The one in the settings, else this install's own.
  static std::string Key();
  static std::string RijndaelEncrypt(std::string_view text, std::string_view key);
  static std::string RijndaelDecrypt(std::string_view text, std::string_view key);
};

}  // namespace game

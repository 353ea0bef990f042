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
  // Where this install keeps its own key, written whole, for a settings file that names none.
  static Path KeyFile();

  template <class Record>
  static void SetData(const Path& file, const Record& record) {
    WriteFileSafely(file, RijndaelEncrypt(SerializeObject(record), Key()));
  }

  // A file that cannot be read is set aside, and a new record takes its place.
  template <class Record>
  static Record GetData(const Path& file) {
    // Outside the attempt: trouble with the key's own file says nothing against this one.
    const std::string key = Key();
    try {
      return DeserializeObject<Record>(RijndaelDecrypt(ReadFile(file), key));
    } catch (const Fault& fault) {
      Log::Error("{} cannot be read and is set aside: {}", file.string(), fault.what());
    }
    SetAside(file);
    Record record;
    SetData(file, record);
    return record;
  }

 private:
  template <class Record>
  static std::string SerializeObject(const Record& record) {
    return JsonCore::ToJson(record);
  }
  template <class Record>
  static Record DeserializeObject(std::string_view text) {
    Record record;
    JsonCore::Read(Json::Parse(text), record, JsonCore::Rule::kStrict);
    return record;
  }

  // The one in the settings, else this install's own.
  static std::string Key();
  static std::string RijndaelEncrypt(std::string_view text, std::string_view key);
  static std::string RijndaelDecrypt(std::string_view text, std::string_view key);
};

}  // namespace game

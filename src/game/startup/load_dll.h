// Reads the code payloads that ship as assets. Their bytes are only kept: this game never runs loaded code.
#pragma once

#include <map>

#include "game/common.h"

namespace game {

class LoadDll {
 public:
  // The runtime's metadata and the extra payload.
  static void LoadGameDll();
  // The optional patch, which is logged and ignored.
  static void LoadFixDll();

  // Null when the key gave no asset.
  static const std::string* GetAssetData(std::string_view key);
  static bool CheckAssetExist(std::string_view key) { return Assets::Exists(key); }

 private:
  using Payloads = std::map<std::string, std::string, std::less<>>;

  static void Read(std::string_view key, Payloads& payloads);
  static void RegisterMetadataPayloads();

  static inline Payloads dllDatas;
  static inline Payloads fixDllDatas;
};

}  // namespace game

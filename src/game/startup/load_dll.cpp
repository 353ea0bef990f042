/*
 * Copies payload texts from assets into two maps, one for the game's payloads and one for the
 * patch. Read fills both, but GetAssetData looks only in the first. Registration then goes through
 * the metadata keys and logs those that arrived.
 */
#include "game/startup/load_dll.h"

#include "game/framework/asset_manager.h"
#include "game/settings.h"

namespace game {
namespace {

constexpr std::string_view kExtraPayload = "HotUpdate.dll";
constexpr std::string_view GamePatch = "GamePatch";

const std::vector<std::string>& MetadataPayloadKeys() { return Settings::Current().update.metadata_payload_keys; }

}  // namespace

void LoadDll::LoadGameDll() {
  for (const std::string& key : MetadataPayloadKeys()) Read(key, dllDatas);
  Read(kExtraPayload, dllDatas);
  RegisterMetadataPayloads();
}

void LoadDll::LoadFixDll() {
  if (!CheckAssetExist(GamePatch)) return;
  Read(GamePatch, fixDllDatas);
  const auto patch = fixDllDatas.find(GamePatch);
  if (patch == fixDllDatas.end() || patch->second.empty()) return;
  Log::Info("加载游戏补丁：{}", GamePatch);
  Log::Warning("the patch is ignored: this game runs no loaded code");
}

// The pointer leads into the map itself, so a later Read of the same key changes the text behind
// it.
const std::string* LoadDll::GetAssetData(std::string_view key) {
  const auto payload = dllDatas.find(key);
  return payload == dllDatas.end() ? nullptr : &payload->second;
}

// A missing asset adds no entry, which is why GetAssetData can answer null. The text is copied
// before the asset is released.
void LoadDll::Read(std::string_view key, Payloads& payloads) {
  const auto asset = AssetManager::LoadSync<TextAsset>(key);
  if (asset) payloads[std::string(key)] = asset->text;
  AssetManager::ReleaseAsset(asset);
}

void LoadDll::RegisterMetadataPayloads() {
  // Compiled code has no loader to hand them to, so the log says what became of each.
  for (const std::string& key : MetadataPayloadKeys()) {
    if (GetAssetData(key)) Log::Info("RegisterMetadataPayload:{0}. mode:{1} ret:{2}", key, "default", "unused");
  }
}

}  // namespace game

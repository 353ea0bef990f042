/*
 * Copies the text out of an asset, then releases the asset.
 */
#include "game/framework/asset_manager.h"

#include "engine/core/strings.h"

namespace game {

std::string Txt::Get(std::string_view path) {
  const auto segments = Split(path, "/");
  // The key is the second segment; the folder is ignored.
  const auto asset = AssetManager::LoadSync<TextAsset>(At(segments, 1));
  std::string text = Require(asset, path).text;
  AssetManager::ReleaseAsset(asset);
  return text;
}

}  // namespace game

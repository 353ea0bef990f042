// Loading assets by key. A missing asset is null, and no error.
//
//   const Asset<Template> mine = AssetManager::LoadSync("hellmine");
//   if (mine) mine->Spawn(GameEnter::gamebase.Get());
#pragma once

#include "engine/scene/template.h"
#include "game/common.h"

namespace game {

class AssetManager {
 public:
  static bool CheckAssetExist(std::string_view key) { return Assets::Exists(key); }

  // Stays loaded until it is released.
  template <class T = Template>
  static Asset<T> LoadSync(std::string_view key) {
    return Assets::Load<T>(key);
  }
  // For what is kept for the whole run.
  template <class T = Template>
  static Asset<T> LoadAndNotReleaseSync(std::string_view key) {
    return Assets::Load<T>(key);
  }
  // A routine can co_await the result.
  template <class T = Template>
  static Pending<Asset<T>> Load(std::string_view key) {
    return Assets::LoadLater<T>(key);
  }

  static void ReleaseAsset(const Asset<void>& asset) {
    if (asset) Assets::Release(asset);
  }
  static void ReleaseInstance(const Ref<Node>& instance) {
    if (instance) instance->Destroy();
  }
};

class Txt {
 public:
  // "config/Table_Weapon" gives the text of the asset "Table_Weapon". A missing one is a fault.
  static std::string Get(std::string_view path);
};

}  // namespace game

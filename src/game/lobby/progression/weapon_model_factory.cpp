/*
 * Spawns a model at the first request for its key and hands out that same node from then on.
 */
#include "game/lobby/progression/weapon_model_factory.h"

#include "game/framework/asset_manager.h"

namespace game {

Node* WeaponModelCache::Take(const std::string& key) {
  // A failed load leaves this entry empty, so the next request for the key tries again.
  Ref<Node>& model = models[key];
  if (!model) {
    const Asset<Template> asset = AssetManager::LoadAndNotReleaseSync(key);
    if (!asset) return nullptr;
    model = asset->Spawn();
  }
  model->SetActive(true);
  return model.Get();
}

}  // namespace game

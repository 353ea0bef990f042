/*
 * Finds sprites first in a collection spawned from an asset and then through Sprites::Find.
 * SpriteManager creates the collection once and keeps it with its own node across scene loads.
 */
#include "game/framework/sprite_manager.h"

#include "engine/scene/fields.h"
#include "engine/ui/sprite.h"
#include "game/framework/asset_manager.h"
#include "game/framework/game_enter.h"

namespace game {

void SpriteCollection::Describe(Fields& fields) { fields("sprites", sprites); }

void SpriteCollection::InitSpriteDic() {
  for (const Sprite* sprite : sprites) {
    // Empty entries are skipped, and of two sprites with the same name the first one listed is
    // kept.
    if (sprite) spriteDics.try_emplace(sprite->name(), sprite);
  }
}

const Sprite* SpriteCollection::GetSprite(std::string_view name) const {
  const auto listed = spriteDics.find(name);
  return listed != spriteDics.end() ? listed->second : Sprites::Find(name);
}

const Sprite* SpriteManager::LoadSprite(std::string_view name) {
  // Lookups work without the collection too, for instance before OnCreate has run.
  return spriteDic ? spriteDic->GetSprite(name) : Sprites::Find(name);
}

void SpriteManager::OnCreate() {
  if (!SystemControl::m_IsFristLogin) return;
  node().KeepAcrossLoads();
  const auto atlas = AssetManager::LoadSync("atlas_ui");
  spriteDic = Require(atlas, "the sprite collection").Spawn(&node()).Get<SpriteCollection>();
  spriteDic->InitSpriteDic();
  // Released only after the collection has been spawned from it.
  AssetManager::ReleaseAsset(atlas);
}

}  // namespace game

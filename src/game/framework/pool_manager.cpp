/*
 * Keeps the pools in one array of maps, by kind and then by Place. Init fills the kinds that do
 * not depend on the weapon and BulletPoolInit those that do; both go through AddPool, which loads
 * a template by its key. GetObj just looks a pool up and never adds one. The two sets are
 * destroyed separately, so the projectiles can be rebuilt for another weapon while the other pools
 * stay.
 */
#include "game/framework/pool_manager.h"

#include <map>

#include "engine/core/strings.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/enemy_tables.h"
#include "game/data/tables/loot_tables.h"
#include "game/data/tables/weapon_tables.h"
#include "game/framework/asset_manager.h"

namespace game {
namespace {

using Kind = BaseObjType;

constexpr int kBossBulletKinds = 7;
constexpr int kBossAttackWithoutBullet = 5;
constexpr int kRageEffects = 4;
constexpr int kDeathEffects = 2;
constexpr int kStatusEffects = 2;

// How many are made in advance, where one is not enough.
constexpr int kStatusEffectsAhead = 50;
constexpr int kExplosionsAhead = 20;
constexpr int kHellFiresAhead = 5;
constexpr int kBurnsAhead = 20;
constexpr int kAngerMarksAhead = 200;
constexpr std::string_view kAngerMark = "fx_e20_angry";

// By kind, then by the identifier or weapon entry and the position in a list of special effects.
using Place = std::pair<int, int>;
// A map never moves its elements, which matters here: each object keeps a link to the pool that
// made it, and an ObjPool cannot be copied.
std::array<std::map<Place, ObjPool>, Kind::kCount> pools;

// These kinds are stored under identifier 0, and GetObj ignores the identifier that it is given
// for them. A new kind with a single pool has to be added here, or a lookup with another
// identifier finds nothing.
bool HasOnePool(int kind) {
  return kind == Kind::blood || kind == Kind::enemyboom || kind == Kind::enemyBoss || kind == Kind::hellfireRogue ||
         kind == Kind::hellfireBuff || kind == Kind::collectorFx;
}

// A missing template gives no pool.
void AddPool(int kind, Place place, int id, std::string_view key, int ahead = 1) {
  // The template is loaded before the map is touched, so a missing one neither leaves an empty
  // pool behind nor disturbs a pool already at this place.
  Asset<Template> source = AssetManager::LoadSync(key);
  if (!source) return;
  ObjPool& pool = At(pools, kind)[place];
  // The place may hold a pool from an earlier call. Its parked objects and its template have to go
  // before Init overwrites the template.
  pool.Destroy();
  pool.Init(kind, id, place.second, std::move(source), ahead);
}

void AddPool(int kind, int id, std::string_view key, int ahead = 1) { AddPool(kind, {id, 0}, id, key, ahead); }

// The asset's key is the stem followed by the identifier: "itembox" and 3 give "itembox3".
void AddNumberedPool(int kind, int id, std::string_view stem, int ahead = 1) {
  AddPool(kind, id, fmt::format("{}{}", stem, id), ahead);
}

template <class Keys>
void AddListedPools(int kind, const Keys& keys) {
  // The position in the list becomes the identifier, so reordering the keys changes what GetObj
  // hands out. The anger mark alone gets 200 objects, which ObjPool spreads over 40 frames.
  for (int id = 0; id < Count(keys); ++id) AddPool(kind, id, keys[id], keys[id] == kAngerMark ? kAngerMarksAhead : 1);
}

void DestroyPools(std::initializer_list<int> kinds) {
  for (const int kind : kinds) {
    auto& of_kind = At(pools, kind);
    // Goes backwards through the places, so the highest entry and position are destroyed first.
    for (auto pool = of_kind.rbegin(); pool != of_kind.rend(); ++pool) pool->second.Destroy();
    of_kind.clear();
  }
}

}  // namespace

BaseObj* PoolManager::GetObj(int type, int id, int poolListIndex) {
  // The kind is an index into the array and is checked here; an unknown identifier is caught by
  // the search below.
  if (type < 0 || type >= Kind::kCount) return nullptr;
  auto& of_kind = At(pools, type);
  // A special effect with identifier 2 and list index 1 is looked up at {2, 1}; blood with
  // identifier 7 at {0, 0}. Using find instead of the brackets keeps a failed lookup from adding
  // an empty pool.
  const auto pool = of_kind.find({HasOnePool(type) ? 0 : id, type == Kind::bulletSpecialFx ? poolListIndex : 0});
  return pool == of_kind.end() ? nullptr : pool->second.GetObj();
}

void PoolManager::BulletPoolInit() {
  // Another weapon may have had more entries.
  BulletPoolDestroy();
  // Weapon identifiers count from 1, the list from 0.
  const Weapon& weapon = At(WeaponTable::list, UserData::instance().PlayerWeapon.EquippedId() - 1);
  for (int entry = 0; entry < Count(weapon.BulletType); ++entry) {
    const BulletConfig& config = BulletConfigTable::Get(At(weapon.BulletType, entry));
    // The place is the entry's position, but the objects are given the identifier of the
    // projectile's row. Two entries with the same row therefore still have a pool each.
    AddPool(Kind::bullet, {entry, 0}, config.Id, config.BulletName);
    AddPool(Kind::bulletfx, entry, config.BulletFx);
    AddPool(Kind::bulletWallFx, entry, config.BulletWallFx);
    const auto special = Split(config.BulletSpecialFx, ",");
    for (int position = 0; position < Count(special); ++position) {
      AddPool(Kind::bulletSpecialFx, {entry, position}, entry, At(special, position));
    }
  }
}

void PoolManager::BulletPoolDestroy() {
  DestroyPools({Kind::bulletSpecialFx, Kind::bullet, Kind::bulletfx, Kind::bulletWallFx});
}

void PoolManager::Init() {
  // Identifiers run from 0 to 6 without 5, so GetObj returns null for an attack of kind 5.
  for (int id = 0; id < kBossBulletKinds; ++id) {
    if (id != kBossAttackWithoutBullet) AddNumberedPool(Kind::enemyBossBullet, id, "enemyBossBullets");
  }
  for (int id = 0; id < Count(EnemyTable::list); ++id) {
    AddNumberedPool(Kind::enemy, id, "e");
    AddNumberedPool(Kind::enemybullet, id, "atke");
  }
  AddPool(Kind::blood, 0, "blood");
  for (int id = 0; id < Count(ItemTable::list); ++id) AddNumberedPool(Kind::item, id, "itembox");
  for (int id = 0; id < kRageEffects; ++id) AddNumberedPool(Kind::angryfx, id, "fx_angry");
  for (int id = 0; id < kDeathEffects; ++id) AddNumberedPool(Kind::diefx, id, "diefx");
  // Unlike the other numbered kinds, these count from 1: "skillstatus1" and "skillstatus2".
  for (int id = 1; id <= kStatusEffects; ++id)
    AddNumberedPool(Kind::skillstatus, id, "skillstatus", kStatusEffectsAhead);
  AddPool(Kind::enemyboom, 0, "fx_Rogue_dead", kExplosionsAhead);
  AddPool(Kind::enemyBoss, 0, "player_Boss");
  AddPool(Kind::hellfireRogue, 0, "HellFire", kHellFiresAhead);
  AddPool(Kind::hellfireBuff, 0, "fx_RL_BeFire", kBurnsAhead);
  AddPool(Kind::collectorFx, 0, "fx_RL_Collect");
  AddListedPools(Kind::enemyEffectFx, Kind::enemyEffectFxs);
  AddListedPools(Kind::rogueEffectFx, Kind::rogueEffectFxs);
  AddListedPools(Kind::roguePrefab, Kind::roguePrefabs);
}

void PoolManager::Destroy() {
  // The four projectile kinds are left out, as BulletPoolDestroy handles them. A kind that is
  // added to Init belongs in this list too.
  DestroyPools({Kind::enemy, Kind::diefx, Kind::skillstatus, Kind::enemybullet, Kind::enemyBossBullet, Kind::item,
                Kind::angryfx, Kind::enemyEffectFx, Kind::rogueEffectFx, Kind::roguePrefab, Kind::blood,
                Kind::enemyboom, Kind::enemyBoss, Kind::hellfireRogue, Kind::hellfireBuff, Kind::collectorFx});
}

}  // namespace game

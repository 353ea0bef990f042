/*
 * Keeps the kill counts in a map under string keys and copies them to and from the local store.
 * Init makes a key for each table row and for the total, SetEnemyDie counts in memory only, and
 * new counts outlast the app only once SaveData has run.
 */
#include "game/battle/enemies/enemy_death_data.h"

#include "engine/core/local_store.h"
#include "game/data/profile/store_keys.h"
#include "game/data/tables/enemy_tables.h"

namespace game {

std::string EnemyDeathData::Key(int enemy_id, Kill kind) { return store_key::Kills(enemy_id, static_cast<int>(kind)); }

void EnemyDeathData::Init() {
  const auto load = [](int enemy_id) {
    for (const Kill kind : {Kill::kAny, Kill::kNormal, Kill::kBoss}) {
      const std::string key = Key(enemy_id, kind);
      if (!LocalStore::Has(key)) LocalStore::SetInt(key, 0);
      enemyDeathData.try_emplace(key, LocalStore::GetInt(key));
    }
  };
  load(kEveryEnemy);
  for (const Enemy& enemy : EnemyTable::list) load(enemy.Id);
}

// A boss kill of row 3 raises four counts: any and boss under id 0, and any and boss under id 3.
void EnemyDeathData::SetEnemyDie(int enemy_id, Kill kind) {
  for (const int id : {kEveryEnemy, enemy_id}) {
    ++enemyDeathData[Key(id, Kill::kAny)];
    ++enemyDeathData[Key(id, kind)];
  }
}

int EnemyDeathData::GetEnemyDieTimes(std::string_view key) {
  const auto found = enemyDeathData.find(key);
  return found == enemyDeathData.end() ? 0 : found->second;
}

void EnemyDeathData::SaveData() {
  for (const auto& [key, count] : enemyDeathData) {
    // Each write waits for the disk, and most counts have not changed.
    if (LocalStore::GetInt(key, -1) != count) LocalStore::SetInt(key, count);
  }
}

}  // namespace game

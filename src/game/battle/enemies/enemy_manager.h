// The spawner of the waves, and the list of every enemy on the field.
#pragma once

#include "game/common.h"

namespace game {

class EnemyObj;
struct Basic1;

class EnemyManager {
 public:
  // In spawn order. An enemy takes itself off when it exits: walk a copy while hurting.
  static inline std::vector<EnemyObj*> enemieslist;
  static inline bool startgame = false;   // The endless spawner runs.
  static inline bool startgame2 = false;  // The level spawner runs.
  static inline int spawncount = 0;       // Bosses since the app started.
  static inline bool spawnboss = false;
  static inline Vec3 curDiedEnemyPos{0};
  // The wave that ended last, in a level and in the endless mode.
  static inline const Basic1* basic1 = nullptr;
  static inline const Basic1* basic2 = nullptr;

  static void Bind();
  // Starts the music and the waves of a battle.
  static void LevelReset(bool init, bool start);
  static void Update();

  // These take an Enemy row's id.
  static EnemyObj& Spawn(int id, const Vec3& position);
  static void CreateEnemyBoss(int count, int id);
  static void CreateEnemyGuideMode();

  // The id of the next enemy, drawn from the current wave.
  static int GetEnemyID();
  // The scale and the life factor of the ending wave's bosses.
  static float GetBossSize();
  static float GetBossMulti();

  static void AddEnemy(EnemyObj& enemy) { enemieslist.push_back(&enemy); }
  static void RemoveEnemy(EnemyObj& enemy) { std::erase(enemieslist, &enemy); }

  // How far above its feet a marker on the screen aims, by the enemy's template number.
  static constexpr float centerOffsetY(int kind) { return kind < 5 ? 0 : 0.5f; }

 private:
  static void RunSpawner(const Basic1& wave, bool has_room);
  static void SpawnFromWave();
  static Vec3 NextSpawnPosition();
  static void KillEnemy();
  static void TweenPause();
  static void TweenResume();

  static inline double spawntime = 0;
};

}  // namespace game

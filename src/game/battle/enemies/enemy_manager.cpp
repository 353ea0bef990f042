/*
 * Times the waves of a battle and brings enemies from the pool onto the field. LevelReset loads
 * the endless or the level waves and raises that mode's flag; Update then runs spawntime down, and
 * each burst goes through SpawnFromWave and Spawn into enemieslist. Bosses take the same way
 * through Spawn, and CreateEnemyBoss then strengthens them and enters them with BossEnemyCore.
 */
#include "game/battle/enemies/enemy_manager.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/enemies/spawn_points.h"
#include "game/battle/enemies/wave_bosses.h"
#include "game/battle/enemies/wave_schedule.h"
#include "game/battle/roguelike/level_state.h"
#include "game/data/tables/enemy_tables.h"
#include "game/framework/config.h"
#include "game/framework/game_sound.h"
#include "game/framework/msger.h"
#include "game/framework/pool_manager.h"
#include "game/framework/sound_core.h"
#include "game/online/report_core.h"

namespace game {
namespace {

// A level holds its next burst back while more than this many are about. The endless mode never does.
constexpr int kCrowdLimit = 300;
constexpr int kTutorialEnemies = 5;
constexpr float kMusicDelay = 0.5f;

// In a level the ending wave is still current while its bosses spawn.
const Basic1& BossWave() {
  // In the endless mode basic2 must be set before a boss spawns, since SetBoss reads its size and
  // life factor through here.
  return Config::IsEndless() ? Require(EnemyManager::basic2, "the wave") : SetEnemyData::CurrentWave();
}

}  // namespace

void EnemyManager::Bind() {
  Msger::AddListener(msg::kKillEnemy, &EnemyManager::KillEnemy);
  Msger::AddListener(msg::kAniTweenPause, &EnemyManager::TweenPause);
  Msger::AddListener(msg::kAniTweenResume, &EnemyManager::TweenResume);
}

void EnemyManager::KillEnemy() { ++GameData::killNum; }

void EnemyManager::TweenPause() {
  for (const EnemyObj* enemy : enemieslist) enemy->SetAttackPaused(true);
}

void EnemyManager::TweenResume() {
  for (const EnemyObj* enemy : enemieslist) enemy->SetAttackPaused(false);
}

void EnemyManager::LevelReset(bool init, bool /*start*/) {
  SoundCore::StopMusic();
  if (init) {
    GameSound::PlayFightBgm();
  } else {
    Tweens::After(Owner::Forever(), kMusicDelay, &GameSound::PlayFightBgm);
  }
  if (Config::IsEndless()) {
    SetEnemyData::SetEnemy2List();
    startgame = true;
  } else {
    SetEnemyData::SetEnemyList();
    startgame2 = true;
  }
}

void EnemyManager::Update() {
  if (!Config::canSpawnEnemy || !LevelSmoething::Running()) return;
  if (startgame) RunSpawner(*SetEnemyData::m_Current2EnmeyData, true);
  if (startgame2) RunSpawner(*SetEnemyData::m_CurrentEnmeyData, Count(enemieslist) <= kCrowdLimit);
}

// A wave with EnemyCount 4 and EnemyTime 2 brings four enemies about every 2 seconds. The clock
// runs on while there is no room, so a burst held back comes in the first frame that has room.
void EnemyManager::RunSpawner(const Basic1& wave, bool has_room) {
  spawntime -= Clock::Delta();
  if (spawntime >= 0 || !has_room) return;
  for (int i = 0; i < wave.EnemyCount; ++i) {
    spawntime = wave.EnemyTime;
    SpawnFromWave();
  }
}

void EnemyManager::CreateEnemyGuideMode() {
  for (int i = 0; i < kTutorialEnemies; ++i) SpawnFromWave();
}

void EnemyManager::SpawnFromWave() {
  const Vec3 position = NextSpawnPosition();
  Spawn(GetEnemyID(), position);
}

int EnemyManager::GetEnemyID() { return SetEnemyData::ReturnId(); }

float EnemyManager::GetBossSize() { return static_cast<float>(BossWave().Size); }

float EnemyManager::GetBossMulti() { return static_cast<float>(BossWave().Multi); }

Vec3 EnemyManager::NextSpawnPosition() {
  // The endless mode does not use this position, because SetPotion draws one of the player's
  // points itself.
  return Config::IsEndless() ? Vec3(0) : EnemySpawnPosManager::SetSpawnPos().Position();
}

EnemyObj& EnemyManager::Spawn(int id, const Vec3& position) {
  // Row ids start at 1 and the pool's kinds at 0, so id 3 takes kind 2.
  EnemyObj& enemy = Require(PoolManager::GetObj<EnemyObj>(BaseObjType::enemy, id - 1), "the enemy's pool");
  enemy.SetPotion(position);
  AddEnemy(enemy);
  return enemy;
}

void EnemyManager::CreateEnemyBoss(int count, int id) {
  for (int i = 0; i < count; ++i) {
    EnemyObj& boss = Spawn(id, NextSpawnPosition());
    // SetBoss multiplies the life the plain enemy got, so it comes once, after Spawn, and before
    // BossEnemyCore sees the boss.
    boss.SetBoss();
    ++spawncount;
    BossEnemyCore::AddBossEnemy(boss);
  }
  if (count > 0) Msger::Broadcast(msg::kBossComing, true);
}

}  // namespace game

/*
 * Steps through the waves of a level or of the endless mode and draws enemies from the current
 * one. A Set method fills a list and starts at its first wave; the matching Refresh method then
 * moves on. Both modes share one index, so only the list set last can be advanced.
 */
#include "game/battle/enemies/wave_schedule.h"

#include "game/battle/enemies/enemy_manager.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/enemy_tables.h"
#include "game/data/tables/level_tables.h"
#include "game/framework/config.h"

namespace game {

const Basic1& SetEnemyData::CurrentWave() {
  return Require(Config::IsEndless() ? m_Current2EnmeyData : m_CurrentEnmeyData, "the current wave");
}

void SetEnemyData::SetEnemyList() {
  const int level = UserData::instance().CurrentLevel().Id;
  m_BasiclList.clear();
  for (const Basic1& wave : Basic1Table::list) {
    if (wave.Level == level) m_BasiclList.push_back(&wave);
  }
  m_Index = 0;
  EnemyManager::basic1 = m_CurrentEnmeyData = At(m_BasiclList, 0);
}

void SetEnemyData::SetEnemy2List() {
  m_Basic2List.clear();
  for (const Basic2& wave : Basic2Table::list) m_Basic2List.push_back(&wave);
  m_Index = 0;
  EnemyManager::basic2 = m_Current2EnmeyData = At(m_Basic2List, 0);
}

void SetEnemyData::RefreshEnemyIdList() { Advance(m_BasiclList, m_CurrentEnmeyData, EnemyManager::basic1); }

void SetEnemyData::RefreshEnemy2IdList() { Advance(m_Basic2List, m_Current2EnmeyData, EnemyManager::basic2); }

void SetEnemyData::Advance(const std::vector<const Basic1*>& waves, const Basic1*& current, const Basic1*& ended) {
  // A wave that ends at 30 stays until the game time is past 30. Each call advances by one wave at
  // most.
  if (m_Index + 1 >= Count(waves) || current->TimePeriod.at(1) >= UserData::instance().m_GameTime) return;
  ended = current;
  // Its bosses come while it is still current, so they take its factors.
  if (ended->HaveBoss) EnemyManager::CreateEnemyBoss(ended->BossCount, ended->Boss);
  current = At(waves, ++m_Index);
}

// With weights 1 and 3, a draw of 2.5 passes the first sum, 1, and stops at the second, 4. The
// first enemy is the fallback if no sum reaches the draw.
int SetEnemyData::ReturnId() {
  const Basic1& wave = CurrentWave();
  float total = 0;
  for (const double weight : wave.EnemyScale) total += static_cast<float>(weight);
  const float draw = Random::Float(0, total);
  float sum = 0;
  for (size_t i = 0; i < wave.Enemy.size(); ++i) {
    sum += static_cast<float>(wave.EnemyScale.at(i));
    if (sum >= draw) return wave.Enemy[i];
  }
  return wave.Enemy.at(0);
}

}  // namespace game

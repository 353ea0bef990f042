/*
 * Turns deaths into experience boxes while keeping their number under a cap. CheckDropExpBox asks
 * the guide first, then rules out bosses, then pays out the pool if there is room, and only then
 * tries the enemy's chance. AddExpValue fills the pool when the cap is reached, and ItemCore makes
 * room again as boxes are collected.
 */
#include "game/battle/roguelike/exp_box_manager.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/enemies/wave_schedule.h"
#include "game/battle/roguelike/item_obj.h"
#include "game/battle/screens/guide_core.h"
#include "game/data/tables/enemy_tables.h"
#include "game/data/tables/loot_tables.h"

namespace game {

void ExpBoxManager::CheckDropExpBox(const EnemyObj& enemy) {
  // During the guide its own check stands in for the boss test and the chance.
  if (GuideCore::IsOpeGuideStart) {
    if (!GuideCore::CheckEnemyCanDropExpBox()) return;
    GuideCore::BubbleGuideStep3();
    AddExpValue(enemy);
    return;
  }
  if (enemy.isboss) return;

  if (ExpBoxNum < MaxExpBoxNum && ExpPoolValue > 0) {
    // The exchange empties the pool as it reads it, so the same experience is not paid twice.
    DropExpBox(enemy, ExpBoxType::Red, std::exchange(ExpPoolValue, 0));
  } else if (IsDropExpBox(enemy, 0)) {
    AddExpValue(enemy);
  }
}

bool ExpBoxManager::IsDropExpBox(const EnemyObj& enemy, int index) {
  return Random::Float(0, 1) <= static_cast<float>(At(enemy.enemydata->ExpChance, index));
}

void ExpBoxManager::AddExpValue(const EnemyObj& enemy) {
  const auto base = static_cast<float>(ItemTable::Get(item_id::kBlueBox + 1).ExExp);
  // Rounded down after multiplying: a base of 5 with an ExpUp of 1.5 gives 7.
  const int value = FloorToInt(base * static_cast<float>(SetEnemyData::CurrentWave().ExpUp));
  if (ExpBoxNum < MaxExpBoxNum) {
    DropExpBox(enemy, ExpBoxType::Blue, value);
  } else {
    ExpPoolValue += value;
  }
}

void ExpBoxManager::DropExpBox(const EnemyObj& enemy, ExpBoxType type, int value) {
  ItemCore::SpwnItem(static_cast<int>(type), enemy.Position()).value = value;
  ++ExpBoxNum;
}

}  // namespace game

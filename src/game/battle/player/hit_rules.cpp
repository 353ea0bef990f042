/*
 * Holds the shared crit roll, percent roll and damage sums; the results depend on the current
 * PlayerData and RogueManager values.
 */
#include "game/battle/player/hit_rules.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/data/tables/card_table.h"

namespace game {

CritRoll CritRoll::Draw() {
  CritRoll roll;
  roll.draw = Random::Float(0, 1);
  // The factor is fixed here and stays 1 without a crit, while Critical compares the draw afresh
  // each time.
  if (roll.Critical()) roll.factor = PlayerData::CurrentCritAtk;
  return roll;
}

bool CritRoll::Critical() const { return draw < PlayerData::CurrentCrit; }

bool RollPercent(float chance) { return chance > static_cast<float>(Random::Int(0, 100)); }

double DroneBonus() {
  const RougueLike* card = RogueManager::m_GetBulletsRogue;
  if (!card) return 0;
  const float shot = (RogueManager::m_BulletsBotAtkValue + 1) * static_cast<float>(RogueManager::m_BulletsBotAtk);
  // A Quantity of 50, a value of 0.2 and an attack of 100 give 50 * 120 / 100 = 60.
  return At(card->Quantity, 0) * shot / 100;
}

int PlainDamage(float base, float crit_factor) { return RoundToInt(base * crit_factor); }

int BoostedDamage(float base, float crit_factor) {
  if (!RogueManager::m_GetBulletsRogue) return PlainDamage(base, crit_factor);
  // The bonus is multiplied too: (60 + 100) * 2 is 320.
  return RoundToInt((DroneBonus() + base) * crit_factor);
}

float HeroAttack() { return static_cast<float>(PlayerData::CurrentAtk); }

bool HurtEnemy(EnemyObj& enemy, int damage, bool critical) { return enemy.Hurt(damage, critical, false, true); }

}  // namespace game

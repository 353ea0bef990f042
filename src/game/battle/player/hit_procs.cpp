/*
 * Rolls the weapon's status chances, which the cards keep in RogueManager, against one enemy per
 * call. Most go through RollBuff, which adds the buff's table entry on a win; stun and burn call
 * the enemy directly.
 */
#include "game/battle/player/hit_procs.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/hit_rules.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/effects/effect_buff.h"
#include "game/data/tables/card_table.h"
#include "game/data/tables/effect_tables.h"

namespace game {
namespace {

void RollBuff(EnemyObj& enemy, float chance, int buff) {
  if (RollPercent(chance)) enemy.AddEffectBuff(EffectBuffCfgTable::Get(buff));
}

}  // namespace

void AddFrostBuff(EnemyObj& enemy) { RollBuff(enemy, RogueManager::weaponFrostPr, buff_id::kFrost); }

void AddFreezeBuff(EnemyObj& enemy) {
  const bool frosted = enemy.CheckEffectBuffExist(buff_id::kFrost);
  // An enemy without frost rolls against 0, which cannot win because the chance must exceed the
  // roll.
  RollBuff(enemy, frosted ? RogueManager::weaponFrostFreezePr : 0, buff_id::kFreeze);
}

void AddCurseBuff(EnemyObj& enemy) { RollBuff(enemy, RogueManager::weaponCursePr, buff_id::kCurse); }

void AddBedevil(EnemyObj& enemy) { RollBuff(enemy, RogueManager::weaponBedevilPr, buff_id::kBedevil); }

void AddFragileBuff(EnemyObj& enemy) {
  if (RogueManager::shotgunFragilePr > 0) RollBuff(enemy, RogueManager::shotgunFragilePr, buff_id::kFragile);
}

void AddVertigo(EnemyObj& enemy) {
  if (RogueManager::weaponVertigoPr <= 0 || !RollPercent(RogueManager::weaponVertigoPr)) return;
  enemy.Diz(static_cast<float>(At(RougueLikeTable::Get(card_id::kStun).Quantity, 0)));
}

void AddIgniteBuff(EnemyObj& enemy, OnTie tie) {
  const float chance = RogueManager::shotgunIgnitePr;
  if (chance <= 0) return;
  const RougueLike& burn = RougueLikeTable::Get(card_id::kIgnite);
  const auto roll = static_cast<float>(Random::Int(0, 100));
  // With a chance of 20, a roll of 19 always ignites, and a roll of 20 does so only under
  // kSucceed.
  if (chance > roll || (chance == roll && tie == OnTie::kSucceed)) {
    enemy.Ignite(static_cast<float>(burn.FireTime), static_cast<float>(1 / burn.HurtTimes));
  }
  // Reached even when the roll fails. 0 stands for not yet settled, so a value already there is
  // kept.
  if (RogueManager::m_PoisoningAtk == 0) {
    RogueManager::m_PoisoningAtk = static_cast<float>(At(burn.Quantity, 0) / 100) * (1 + RogueManager::poisoningMul);
  }
}

}  // namespace game

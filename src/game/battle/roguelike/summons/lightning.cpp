/*
 * Calls down lightning on enemies drawn from the front of the Targets list, which runs from the
 * nearest outwards. Strike hits one enemy and counts toward the ammunition refill; Blast hits
 * everyone within a radius of the chosen enemy and does not count. Both do nothing when there is
 * no target.
 */
#include "game/battle/roguelike/summons/lightning.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/effects/effect_fx.h"
#include "game/battle/roguelike/summons/summons.h"
#include "game/framework/pool_manager.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

constexpr int kStrikeCandidates = 20;
constexpr float kStrikeFxSeconds = 5;
constexpr int kBlastCandidates = 3;
constexpr float kBlastFxSeconds = 1;

// The percentage is cut first and the damage second: 12.9 counts as 12, and 12 percent of an
// attack of 260 is 31.2, so the hit is 31.
int Damage(float percent) { return PercentOfAttack(std::trunc(percent)); }

void CountTowardRefill() {
  if (RogueManager::m_AddAmmoRogue == nullptr) return;
  // With m_AddAmmoValue at 5, the count passes this test when it reaches 5; the ammunition is then
  // refilled and the count starts again from 0.
  if (RogueManager::m_AddAmmoValue > static_cast<float>(++RogueManager::m_CreateAuroraHulkCount)) return;
  RogueManager::m_CreateAuroraHulkCount = 0;
  PlayerData::SetCurrentAmmoCount(PlayerData::AllAmmoCount);
}

}  // namespace

void Lightning::Strike(float percent) {
  const std::vector<EnemyObj*> targets = Targets();
  if (targets.empty()) return;
  EnemyObj& target = *At(targets, Random::Int(0, std::min(kStrikeCandidates, Count(targets))));
  TakeSummonFx(summon_fx::kArc).Play(kStrikeFxSeconds, target.Position(), Vec3(0));
  SummonHit(target, Damage(percent), damage_tag::kLightning);
  CountTowardRefill();
}

void Lightning::Blast(float percent, float radius) {
  const std::vector<EnemyObj*> targets = Targets();
  if (targets.empty()) return;
  // The position is copied out before any hit, so the centre holds even if the chosen enemy dies.
  const Vec3 centre = At(targets, Random::Int(0, std::min(kBlastCandidates, Count(targets) - 1)))->Position();
  const int damage = Damage(percent);

  // An empty pool costs just the visual; sound and damage follow all the same.
  if (auto* bolt = PoolManager::GetObj<BaseEffectFx>(BaseObjType::bulletSpecialFx)) {
    bolt->Play(kBlastFxSeconds, centre, Vec3(0));
  }
  SoundCore::PlayLock(SoundEnum::voice_thunderstrke);
  for (EnemyObj* enemy : EnemiesWithin(centre, radius)) SummonHit(*enemy, damage, damage_tag::kLightning);
}

}  // namespace game

/*
 * Stretches a line from the gun to one enemy and strikes that enemy when AtkEnemy is called.
 * SetEnemyAndLineRender must come before the first Update, since it supplies the start node and
 * the gun. Update counts down the first wait, redraws the line and gives the beam back to the gun
 * once the enemy is gone.
 */
#include "game/battle/player/projectiles/lightning_beam.h"

#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/enemies/navigation/space_manager.h"
#include "game/battle/player/hit_procs.h"
#include "game/battle/player/weapons/lightning_gun.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/effects/effect_fx.h"
#include "game/framework/pool_manager.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

constexpr float kFirstStrikeWait = 0.1f;
constexpr int kStrikesPerFlash = 3;
constexpr float kStrikesToFullRamp = 10;
constexpr float kChainRadius = 3;
constexpr float kChainFxSeconds = 0.3f;

}  // namespace

void Bullet21::Idle() {
  // Forgetting the enemy makes the next one count as new, even if it is the same, so the wait and
  // the ramp start afresh.
  enemyObj = nullptr;
  Bullet::Idle();
}

void Bullet21::SetEnemyAndLineRender(EnemyObj& enemy, Node& start, LightningGun& gun) {
  if (enemyObj != &enemy) {
    canAtk = false;
    waitTime = kFirstStrikeWait;
    atkedCount = 0;
  }
  startTra = start;
  enemyObj = enemy;
  lightningGun = gun;
  SetLineRender();
}

void Bullet21::SetLineRender() {
  if (enemyObj) {
    StretchLine(node(), startTra->Position(), enemyObj->Position());
  } else {
    lightningGun->RecycleBullet(*this);
  }
}

void Bullet21::Update() {
  if (RunsOut(waitTime)) canAtk = true;
  SetLineRender();
}

void Bullet21::AtkEnemy() {
  if (!canAtk || !enemyObj) return;
  EnemyObj& target = *enemyObj;
  // Strikes 1, 4, 7 and so on flash and sound.
  if (atkedCount % kStrikesPerFlash == 0) {
    SoundCore::PlayLock(SoundEnum::voice_behitele);
    PlayFx(target);
  }
  target.BeatBack(_dir, repel);
  // The ramp is 0 on the first strike, 0.5 on the sixth and 1 from the eleventh on. With
  // weaponAddLightningChainAtk at 1, the sixth has a base of 1.5 times HeroAttack.
  const float ramp = std::min(static_cast<float>(atkedCount) / kStrikesToFullRamp, 1.0f);
  const float base = (ramp * RogueManager::weaponAddLightningChainAtk + 1) * HeroAttack();
  // The drone's bonus is added outside the crit factor.
  HurtEnemy(target, RoundToInt(DroneBonus() + CritValue * base), Crit);
  if (!target.die) AddFragileBuff(target);
  TriggerSmallLightningChain(target);
  ++atkedCount;
}

void Bullet21::TriggerSmallLightningChain(EnemyObj& centre) const {
  const float chance = RogueManager::weaponRangeLightningChainPr;
  if (chance <= 0 || !RollPercent(chance)) return;
  std::vector<EnemyObj*> near;
  for (EnemyObj* enemy : SpaceManager::GetRectEnemies(centre.Position(), kChainRadius, near)) {
    // The centre has already taken the main strike.
    if (enemy == &centre || enemy->die) continue;
    HurtEnemy(*enemy, RoundToInt(RogueManager::weaponRangeLightningChainAtk * HeroAttack()), false);
    auto* arc = PoolManager::GetObj<LineRenderFx>(BaseObjType::bulletSpecialFx, bulletIndex);
    if (arc) arc->Play(kChainFxSeconds, *enemy, centre);
  }
}

}  // namespace game

// How an enemy is hurt, burns and dies, and what its death pays.
#include "game/battle/enemies/enemy_death_data.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/enemies/navigation/space_manager.h"
#include "game/battle/enemies/wave_bosses.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/player/weapons/weapon_ids.h"
#include "game/battle/player/weapons/weapon_obj.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/chest_core.h"
#include "game/battle/roguelike/effects/effect_fx.h"
#include "game/battle/roguelike/effects/effect_manager.h"
#include "game/battle/roguelike/exp_box_manager.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/roguelike/skill_core.h"
#include "game/battle/screens/hit_text_panel.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/card_table.h"
#include "game/data/tables/enemy_tables.h"
#include "game/data/tables/player_tables.h"
#include "game/framework/config.h"
#include "game/framework/msger.h"
#include "game/framework/pool_manager.h"
#include "game/framework/sound_core.h"
#include "game/lobby/services/achievement_manager.h"

namespace game {
namespace {

constexpr int kIceSkill = 0;
constexpr float kHitSoundSpacing = 0.2f;
constexpr float kBurnFxSeconds = 10000;
const Vec3 hellFireBuffOffset{0, 0.1f, 0};

// A share of the hero's attack, as a whole number.
int64_t ShareOfAttack(float share) {
  // Attack 250 with a share of 0.5 gives 125. A negative product gives 0, so it can never turn
  // into healing.
  return std::max<int64_t>(0, Trunc64(share * static_cast<float>(PlayerData::CurrentAtk)));
}

}  // namespace

// The hit comes off first, then the cards act on the life that is left, and death is settled last.
// Collect, HpValueAtk and Spike may end the life in between, which is why life or die is tested
// again between them. A refused hit still returns true for an enemy whose life is already gone.
bool EnemyObj::Hurt(int64_t h, bool pc, bool boom, bool hasSound, std::string_view atkType) {
  if (!LevelSmoething::Running() || PlayerCtrl::m_PlayerDie || m_Invincible || life <= 0 || exit) return life <= 0;
  // The flag drops before the cast, so a hit that the cast itself makes on a boss does not cast
  // again.
  if (PlayerData::HasSkillIce && isboss) {
    PlayerData::HasSkillIce = false;
    SkillCore::SkillFire(kIceSkill);
  }
  HurtSound(boom, hasSound);
  if (atkType != damage_tag::kDead) h = Trunc((1 + DamageBonus()) * static_cast<float>(h));
  life -= static_cast<float>(h);

  if (life > 0) Collect();
  if (life > 0 && !boom) {
    HpValueAtk();
    if (life > 0) Spike();
    if (!die) Diz(kRandomStun);
  }
  // position_ stays where the enemy stood even if Spike has just killed it, so the number still
  // appears there. A hit cut down to 0 shows none.
  if (h >= 1) ShowHurt(h, pc, atkType);

  if (life <= 0) {
    life = 0;
    // A death trigger kills at the end of its cast, and the player-like boss when its last phase is over.
    if (!ActiveSkill().hasDeathTrigger && !isPlayerBoss) Die();
  }
  if (isPlayerBoss) {
    ShowBossLife(life / maxlife);
  } else if (isboss) {
    BossEnemyCore::SetBossInfo(*this);
  }
  return life <= 0;
}

void EnemyObj::ShowBossLife(float share) {
  // The message carries no value, so the share must be stored before it goes out.
  UserData::instance().PlayerBossHpValue = share;
  Msger::Broadcast(msg::kPlayerBossHpRefresh);
}

void EnemyObj::HurtSound(bool boom, bool hasSound) {
  if (boom || !hasSound || beHitSoundCd > 0) return;
  beHitSoundCd = kHitSoundSpacing;
  switch (PlayerCtrl::LiveWeapon()._id + 1) {
    case weapon_id::kFlamethrower:
      break;
    case weapon_id::kSword:
      SoundCore::PlayLock(SoundEnum::voice_behit_sword);
      break;
    case weapon_id::kBallLaser:
      SoundCore::PlayLock(SoundEnum::voice_balllaser_behit);
      break;
    default:
      SoundCore::PlayLock(SoundEnum::common_behit);
  }
}

// The bonuses add up before Hurt multiplies by them: 0.25 for a stun and 0.5 for fragility turn a
// hit of 100 into 175, not 187.
float EnemyObj::DamageBonus() const {
  float bonus = 0;
  if (RogueManager::m_EasyDie && isDiz) bonus += RogueManager::m_EasyDieValue;
  bonus += fragileAddAtk;
  if (RogueManager::m_AbsorbAddAtkRogue && m_Absorb) bonus += RogueManager::m_AbsorbAddAtk;
  return bonus;
}

// Only empties the life and leaves the dying to Hurt, which tests for 0 afterwards. With a value
// of 0.25, an enemy at 20 of 100 is taken and one at 30 is not.
void EnemyObj::Collect() {
  if (!RogueManager::m_IsHaveCollector || RogueManager::m_CollectorHpValue < life / maxlife) return;
  if (auto* fx = PoolManager::GetObj<BaseEffectFx>(BaseObjType::collectorFx)) fx->Play(1, position_ + kAxisY, Vec3(0));
  life = 0;
}

// Takes a share of the life left after the hit: 0.125 of 800 costs another 100, shown as a number
// of its own. An extra of 1 or less is dropped.
void EnemyObj::HpValueAtk() {
  const float share = life * PlayerData::EnemyPercentageAtk;
  const int extra = Trunc(isPlayerBoss ? share * SomethingTable::list.at(0).BossKillCard : share);
  if (extra <= 1) return;
  life -= static_cast<float>(extra);
  ShowHurt(extra, false, {});
}

// AtkSpike is a chance in percent, so 0 never triggers. The blow goes back through Hurt, so an
// enemy that survives it can roll again, and the kDead tag keeps bonuses off it.
void EnemyObj::Spike() {
  if (Random::Float(0, 100) >= PlayerData::AtkSpike) return;
  const int64_t damage =
      isPlayerBoss ? Trunc64(SomethingTable::Get(1).BossDeadCard * kInstantKillDamage * 0.01f) : kInstantKillDamage;
  Hurt(damage, false, false, true, damage_tag::kDead);
}

void EnemyObj::ShowHurt(int64_t damage, bool critical, std::string_view atkType) const {
  HitTextPanel::ShowText(position_, damage, critical, atkType);
}

void EnemyObj::AddHp(int addHp) {
  if (life <= 0) return;
  // Only a hit or a death trigger ends a life: an enemy left at 0 by anything else could never be hurt again.
  const float floor = ActiveSkill().hasDeathTrigger ? 0 : 1;
  life = std::min(life + static_cast<float>(addHp), maxlife);
  if (life <= 0) life = floor;
  if (isboss) BossEnemyCore::SetBossInfo(*this);
}

// die goes up first, so that an explosion coming back from a neighbour cannot pay for this death
// twice. The rewards that need its place and row are settled before Exit, which reads die to tell
// a kill from a recall.
void EnemyObj::Die() {
  if (die || exit) return;
  die = true;
  const bool had_life = life > 0;
  life = 0;
  ChestCore::Instance().SetChestDropPos(*this);
  using Kill = EnemyDeathData::Kill;
  EnemyDeathData::SetEnemyDie(enemydata->Id, isboss && !isPlayerBoss ? Kill::kBoss : Kill::kNormal);
  AcheivementManager::CheckKillAche();
  Boom();
  ExpBoxManager::CheckDropExpBox(*this);
  if (isboss) {
    PlayerCtrl::AddExp(enemydata->AsBoss);
    if (!Config::IsEndless()) ChestCore::Instance().DropChest({}, position_);
  } else {
    PlayerCtrl::AddExp(Config::IsEndless() ? enemydata->AsNormal2 : enemydata->AsNormal);
  }
  SetRun(false);
  PlayerCtrl::AddKill(*this);
  Exit();
  // Skill ids start at 1 here and AddPower's at 0: id 3 with power 10 and a talent of 0.5 adds 15
  // to skill 2. SPower must be at least as long as Skill.
  for (size_t i = 0; i < enemydata->Skill.size(); ++i) {
    SkillCore::AddPower(enemydata->Skill[i] - 1, enemydata->SPower.at(i) * (1 + PlayerCtrl::playertalent.SkillTalent));
  }
  // No hit did this, so none will report it.
  if (isboss && had_life) BossEnemyCore::SetBossInfo(*this);
}

void EnemyObj::Boom() {
  const RougueLike* card = RogueManager::m_HellGunRogue;
  if (!card) return;
  const auto reach = static_cast<float>(card->HurtRange);
  if (auto* fx = PoolManager::GetObj<BaseEffectFx>(BaseObjType::enemyboom)) {
    fx->node().SetLocalScale({reach, 0, reach});
    fx->Play(1, position_, Vec3(0));
  }

  // Each explosion walks a list of its own, because its hits can kill neighbours that explode in
  // turn and leave the field meanwhile. The die test passes over those an inner blast has already
  // killed, and the chain ends because an enemy dies once.
  std::vector<EnemyObj*> caught;
  SpaceManager::GetRectEnemies(position_, reach, caught);
  const int64_t damage = ShareOfAttack(RogueManager::m_BoomAtk);
  for (auto it = caught.rbegin(); it != caught.rend(); ++it) {
    EnemyObj& enemy = **it;
    if (enemy.die) continue;
    enemy.Hurt(damage, false, false, true, damage_tag::kFire);
    RogueManager::SetAtk(card_id::kKillExplosion, damage);
    if (const RougueLike* ignite = RogueManager::m_PoisoningRogue) {
      enemy.Ignite(static_cast<float>(ignite->FireTime), 1 / static_cast<float>(ignite->HurtTimes));
    }
  }
}

// Renewing replaces the time left instead of adding to it. m_PoisonTime is left alone, so the next
// burn hit comes neither sooner nor later.
void EnemyObj::Ignite(float seconds, float tick_interval) {
  m_PoisonT = true;
  m_PoisonRemoveTime = seconds;
  m_poisonHurtTime = tick_interval;
}

void EnemyObj::Poisoning() {
  if (!m_PoisonT) return;
  m_PoisonTime -= kTick;
  m_PoisonRemoveTime -= kTick;
  if (m_PoisonRemoveTime <= 0) {
    RecycleHellFire();
    return;
  }
  // Without its effect's template the burn still burns, unseen.
  if (!m_HellFrieBuffFx) {
    if (auto* fx = PoolManager::GetObj<BaseEffectFx>(BaseObjType::hellfireBuff)) {
      m_HellFrieBuffFx = fx;
      fx->Play(kBurnFxSeconds, &node(), hellFireBuffOffset);
      fx->node().SetLocalScale(node().LocalScale());
    }
  }
  if (m_PoisonTime > 0) return;
  m_PoisonTime = m_poisonHurtTime;
  // The stronger of the two shares burns; they do not add up. The hit passes boom as false, so the
  // after-hit cards and the stun roll act on burn damage too.
  const int64_t damage =
      std::max(ShareOfAttack(RogueManager::m_PoisoningAtk), ShareOfAttack(RogueManager::m_AbsorbAddFireAtk));
  Hurt(damage, false, false, false, damage_tag::kFire);
  if (isboss) BossEnemyCore::SetBossInfo(*this);
}

void EnemyObj::RecycleHellFire() {
  m_PoisonT = false;
  if (m_HellFrieBuffFx) m_HellFrieBuffFx->Exit();
}

}  // namespace game

/*
 * Holds the state one battle shares through statics and passes hits, kills, experience and fire
 * orders on to the live component, PlayerData and the message listeners. Init has to bind the
 * component first, because AddExp, HurtPlayer and CloseAngry use playcontarl_ without testing it.
 * Rage starts in AddKill and ends in CloseAngry; both set inAngry and then let RefreshAngry act on
 * it.
 */
#include "game/battle/player/player_ctrl.h"

#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/enemies/wave_bosses.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_data.h"
#include "game/battle/player/weapons/weapon_obj.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/chest_core.h"
#include "game/battle/roguelike/item_core.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/roguelike/skill_core.h"
#include "game/battle/roguelike/summons/aurora_hulk_manager.h"
#include "game/data/tables/enemy_tables.h"
#include "game/framework/msger.h"
#include "game/online/report_core.h"

namespace game {

std::vector<std::unique_ptr<WeaponObj>> PlayerCtrl::weaponObjs;

void PlayerCtrl::Init(playcontarl& player) {
  playcontarl_ = player;
  SkillCore::ReadLocalInfo();
  BossEnemyCore::Clear();
  ItemCore::Clear();
}

void PlayerCtrl::ReSetPlayer() {
  killenemy = 0;
  inAngry = false;
  OnFire = false;
  m_PassLevel.clear();
  PlayerData::EnemyTagetList.clear();
  ChestCore::Instance().Clear();
  // The talents have to be summed before RefreshPlayerProperty, which builds the base stats from
  // playertalent.
  playertalent = PlayerTalent::Init();
  PlayerData::RefreshPlayerProperty();
  m_IsFristStart = true;
  AuroraHulkManager::Instance().Reset();
  ItemCore::Clear();
}

Vec3 PlayerCtrl::GetRealPos() { return playcontarl_ ? playcontarl_->node().Position() : Vec3(0); }

WeaponObj& PlayerCtrl::LiveWeapon() { return *At(weaponObjs, 0); }

void PlayerCtrl::AddExp(int exp) { playcontarl_->Addexp(exp); }

void PlayerCtrl::HurtPlayer(int64_t atk) {
  // AddHP takes damage as a negative change. The broadcast below goes out even if AddHP drops the
  // hit.
  playcontarl_->AddHP(-static_cast<float>(atk));
  Msger::Broadcast(msg::kHurtPalyer);
}

void PlayerCtrl::AddKill(EnemyObj& enemy) {
  ++killenemy;
  const auto full = static_cast<float>(PlayerData::AngryMax);
  if (PlayerData::CurrentAngry < full && !inAngry) {
    // SetCurrentAngry adds and stops at AngryMax. With 95 of 100 in the meter, an enemy worth 4 at
    // speed 1.5 adds 6, the meter stops at 100 and rage begins.
    PlayerData::SetCurrentAngry(static_cast<float>(enemy.enemydata->Angry) * PlayerData::CurrentAngrySpeed);
    if (PlayerData::CurrentAngry >= full) {
      inAngry = true;
      playcontarl_->RefreshAngry();
      ++GameData::transTimes;
      Msger::Broadcast(msg::kChromaticAberration);
      SkillCore::SkillFire(skill_id::kRage);
    }
  }
  if (enemy.isboss) EnemyManager::curDiedEnemyPos = enemy.Position();
  RogueManager::KillRogue(enemy.node());
  Msger::Broadcast(msg::kKillEnemy);
  Msger::Broadcast(msg::kRefreshpinfo);
}

void PlayerCtrl::CloseAngry() {
  inAngry = false;
  playcontarl_->RefreshAngry();
  Msger::Broadcast(msg::kRefreshpinfo);
}

void PlayerCtrl::StartFire() {
  if (!LevelSmoething::Running() || OnFire) return;
  Msger::Broadcast(msg::kStartFire);
  OnFire = true;
}

void PlayerCtrl::EndFire() {
  // OnFire pairs the messages: no kExitFire without a kStartFire before it.
  if (!OnFire) return;
  Msger::Broadcast(msg::kExitFire);
  OnFire = false;
}

void PlayerCtrl::CheckAmmo(float speed) {
  if (playcontarl_) playcontarl_->CheckAmmo(speed);
}

}  // namespace game

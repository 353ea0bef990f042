// A quiet battle for trying the hero and his weapons: no waves, crits or level-ups, and targets that stand still.
#pragma once

#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/player/player_input.h"
#include "game/battle/player/weapons/weapon_ids.h"
#include "game/battle/player/weapons/weapon_obj.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/level_scene.h"
#include "game/battle/roguelike/level_state.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/card_table.h"
#include "game/framework/config.h"
#include "game/framework/frame_base.h"
#include "game/framework/game_enter.h"
#include "game/framework/sound_core.h"
#include "support/game_test.h"

namespace game {

class FiringRange : public GameTest {
 protected:
  using Cards = RogueManager;

  static constexpr int kRifle = 1;
  static constexpr int kAttack = 100;
  static constexpr float kDummyLife = 1000000;
  // Off the axes, which are borders between the leaves of the spatial index.
  static constexpr float kAim = 20;

  // Level 0 is the endless mode, where nothing stops a shot.
  void Start(int weapon = kRifle, int level = 0) {
    EnterLobby();
    Config::canSpawnEnemy = Config::canEnemyMove = Config::canShowFinalBattleEffectPanel = false;
    Config::isUnBlocked = Config::isGod = true;
    if (level == 0) {
      StartEndless();
    } else {
      StartLevel(level);
    }
    FireCore::FireMode = FireMode::ManualAim;
    Equip(weapon);
  }

  // Takes the weapon up on an empty field, owning it at that level.
  static void Equip(int id, int level = 0) {
    WeaponData& weapons = UserData::instance().PlayerWeapon;
    if (!weapons.Owns(id)) weapons.AddWeapon(id);
    weapons.Info(id).Level = level;
    PlayerCtrl::EndFire();
    ClearField();
    ChangeTo(id);
    PlayerData::BaseAtk = kAttack;
    PlayerData::SetCurrentAtk();
    PlayerData::CurrentCrit = 0;
    PlayerData::AngryMax = 100000;
    Cards::repelAddPer = -1;
    Hero().node().SetRotation(FromYaw(kAim + kAimOffset));
  }

  static void ChangeTo(int id) {
    UserData::instance().PlayerWeapon.UseWeaponList = {id};
    Hero().ChangeWeapon();
  }

  static void Restart() {
    FrameBase::ReSetUpdate();
    Cards::ClearRogue();
    PlayerCtrl::ReSetPlayer();
    LevelScene::InitScene();
  }

  static void ClearField() {
    for (EnemyObj* enemy : std::vector(EnemyManager::enemieslist)) enemy->Exit();
  }

  static playcontarl& Hero() { return *PlayerCtrl::playcontarl_; }
  static WeaponObj& Gun() { return PlayerCtrl::LiveWeapon(); }
  static const Weapon& Row() { return *Gun().weaponset; }

  static Vec3 Ahead(float distance, float right = 0) {
    return PlayerCtrl::GetRealPos() + FromYaw(kAim) * Vec3(right, 0, distance);
  }

  // So far along the aim, and so far to its right.
  EnemyObj& Dummy(float distance, float right = 0, float life = kDummyLife) {
    EnemyObj& enemy = EnemyManager::Spawn(1, Vec3(0));
    enemy.MoveTo(Ahead(distance, right));
    enemy.m_DisPlayer = enemy.GetLookLen();
    enemy.life = enemy.maxlife = life;
    Frame();
    return enemy;
  }

  // The same pooled object in its next life.
  EnemyObj& Reborn(EnemyObj& enemy, float distance) {
    enemy.Exit();
    while (&Dummy(distance) != &enemy) {
    }
    return enemy;
  }

  static int DamageTo(const EnemyObj& enemy) { return Trunc(enemy.maxlife - enemy.life); }
  static void Kill(EnemyObj& enemy) { enemy.Hurt(kInstantKillDamage, false, false, false, damage_tag::kDead); }

  // One volley, and the time for it to land.
  void Shoot(float seconds = kFrame) {
    Gun().Fire(0);
    Run(seconds);
  }

  // Every hit crits for double, and the drone's card adds 10 to those that it applies to.
  static void AddCritAndDroneBonus() {
    static RougueLike card;
    card.Quantity = {50};
    Cards::m_GetBulletsRogue = &card;
    Cards::m_BulletsBotAtk = 20;
    PlayerData::CurrentCrit = 2;
    PlayerData::CurrentCritAtk = 2;
  }

  // The pooled objects of that template that are out.
  static std::vector<Node*> Out(std::string_view name) {
    std::vector<Node*> found = GameEnter::gamebase->Children();
    std::erase_if(found, [&](const Node* node) { return node->Name() != name || !node->Active(); });
    return found;
  }
};

}  // namespace game

// A battle with only the enemies that a test brings, and a hero who holds his fire and gains no levels.
#pragma once

#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/player/player_input.h"
#include "game/battle/roguelike/level_state.h"
#include "game/data/tables/enemy_tables.h"
#include "game/framework/config.h"
#include "game/framework/msger.h"
#include "support/game_test.h"

namespace game {

class Horde : public GameTest {
 protected:
  static constexpr int kShambler = 1;
  static constexpr int kBrute = 6;
  static constexpr int kSpitter = 7;
  static constexpr int kRenegade = 22;

  // Level 0 is the endless mode, where nothing stands in an enemy's way.
  void Start(int level = 0) {
    EnterLobby();
    Config::canSpawnEnemy = false;
    Config::canShowFinalBattleEffectPanel = false;
    Config::isUnBlocked = true;
    if (level == 0) {
      StartEndless();
    } else {
      StartLevel(level);
    }
    FireCore::FireMode = FireMode::ManualAim;
    PlayerData::AngryMax = 100000;
    PlayerData::SetHpAdd(1000);
    Msger::AddListener(msg::kHurtPalyer, listening_, [this] { ++hits_on_hero_; });
  }

  static Vec3 Hero() { return PlayerCtrl::GetRealPos(); }
  static void MoveHero(const Vec3& offset) { PlayerCtrl::playcontarl_->node().SetPosition(Hero() + offset); }

  // `offset` is from the hero.
  static EnemyObj& Put(int id, const Vec3& offset) {
    EnemyObj& enemy = EnemyManager::Spawn(id, Hero() + offset);
    enemy.MoveTo(Hero() + offset);
    return enemy;
  }

  static bool Hit(EnemyObj& enemy, int64_t damage, std::string_view tag = {}) {
    return enemy.Hurt(damage, false, false, true, tag);
  }

  int hits_on_hero_ = 0;
  Scope listening_;
};

}  // namespace game

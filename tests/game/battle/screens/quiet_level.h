// A battle for trying its screens: no waves come, and nothing pops up unasked.
#pragma once

#include "engine/ui/ui_probe.h"
#include "engine/ui/widgets.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/level_state.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/card_table.h"
#include "game/framework/config.h"
#include "game/framework/localize.h"
#include "game/framework/ui/hud_core.h"
#include "support/game_test.h"

namespace game {

class QuietLevel : public GameTest {
 protected:
  static constexpr int kEndless = 0;

  // Spawning and movement are switched off before the level starts, so not even a first wave
  // appears. Pass kEndless, which is 0, for the endless mode; other values are level numbers.
  void Start(int level = 1) {
    EnterLobby();
    Config::canSpawnEnemy = Config::canEnemyMove = false;
    level == kEndless ? StartEndless() : StartLevel(level);
    Config::canShowFinalBattleEffectPanel = false;
  }

  // Call it before Start: the account is edited on the server, and the game reads it on entering
  // the lobby.
  void MakeVip() {
    Prepare();
    server().Edit(account(), [](sandbox::AccountState& state) { state.vip = true; });
  }

  // Taps a button that must start a video and sits the video out. The extra half second lets the
  // reward and the panel's closing take effect before the test looks.
  void Watch(std::string_view button) {
    Tap(button);
    ASSERT_TRUE(Shown("SandboxAd")) << button;
    Await("the video's end", [] { return !Shown("SandboxAd"); });
    Run(0.5f);
  }

  void GiveUp() {
    Tap("MainPanel/settingbtn");
    Tap("MunePanel/btnhome");
    Tap("CloseGameTipsPanel/btn2");
  }

  void LevelUp() {
    // Adds exactly what is missing, so one level is gained with no points to spare.
    PlayerCtrl::AddExp(PlayerData::PlayerExpMax - PlayerData::PlayerExp);
    Frame();
  }

  // So far from the hero.
  static EnemyObj& Put(float x, float z, float life = 1000000) {
    EnemyObj& enemy = EnemyManager::Spawn(1, Vec3(0));
    // Placed relative to the hero's present position, so it can be called at any point of a
    // battle.
    enemy.MoveTo(PlayerCtrl::GetRealPos() + Vec3(x, 0, z));
    enemy.life = enemy.maxlife = life;
    return enemy;
  }

  static bool Playing() { return LevelSmoething::IsGamePlay; }
  static UserData& Profile() { return UserData::instance(); }
  static float FillOf(std::string_view path) { return Get(path).Get<Image>().FillAmount(); }

  static int ActiveChildren(std::string_view path) {
    return static_cast<int>(std::ranges::count_if(Get(path).Children(), &Node::Active));
  }
};

}  // namespace game

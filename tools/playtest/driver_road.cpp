#include "engine/core/json.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/level_state.h"
#include "game/data/profile/user_data.h"
#include "game/framework/config.h"
#include "game/framework/game_enter.h"
#include "game/framework/pool_manager.h"
#include "game/framework/ui/hud_core.h"
#include "game/startup/launch.h"
#include "playtest/driver.h"

namespace game {

// True when that step is still to be taken.
bool Driver::Reach(Progress progress) { return std::exchange(progress_, std::max(progress_, progress)) < progress; }

void Driver::Prepare() {
  if (!Reach(Progress::kPrepared)) return;
  application_ = std::make_unique<app::Application>(options);
  if (first_time) return;
  LocalStore::SetInt("isopened", 1);
  LocalStore::SetInt("playerpower", 1);
}

void Driver::Launch() {
  Prepare();
  if (Reach(Progress::kLaunched)) game::Launch(first_time ? Splash::kShow : Splash::kSkip);
}

void Driver::Boot() {
  Launch();
  if (Reach(Progress::kBooted))
    Await(
        "the start button", [] { return Shown("LoadPanel/StartBtn"); }, 30);
}

void Driver::EnterLobby() {
  Boot();
  if (!Reach(Progress::kInLobby)) return;
  if (equipped_) {
    UserData::instance().PlayerWeapon.UseWeaponList = {*equipped_};
    UserData::SetNumber(store_key::kChosenWeapon, *equipped_);
  }
  Run(0.5f);
  if (Shown("NPanel")) HudCore::CloseHud("NPanel");  // TODO: tap its close button.
  Tap("LoadPanel/StartBtn");
  if (Shown("SignInPanel")) HudCore::CloseHud("SignInPanel");  // TODO: tap its close button.
}

void Driver::StartLevel(int level) {
  EnterLobby();
  StartBattle(GameLevelDataTable::Get(level).Type, level);
}

void Driver::StartEndless() {
  EnterLobby();
  StartBattle(mode::kEndless, 0);
}

// TODO: start by way of the main menu.
void Driver::StartBattle(int battle_mode, int level) {
  Config::curGameDiffiLevel = battle_mode;
  PoolManager::BattleSceneInit();
  RogueManager::ClearRogue();
  PlayerCtrl::ReSetPlayer();
  if (level > 0) {
    UserData::instance().m_CurrentLevelData = &GameLevelDataTable::Get(level);
    Config::mapIndex = GameLevelDataTable::Get(level).mapName;
  }
  GameEnter::StartGame();
  Await("the battle", [] { return !SceneCore::isload && PlayerCtrl::playcontarl_; });
  if (decline_offers) DeclineOpeningOffers();
  Run(0.3f);
}

void Driver::DeclineOpeningOffers() {
  if (Shown("MainPanel/TryPanel")) Tap("MainPanel/passbtn");
  if (Shown("BattleBeginBuffPanel")) Tap("BattleBeginBuffPanel/btnContinue");
}

void Driver::GiveWeapon(int id) {
  Prepare();
  // The game's own tables are not loaded yet.
  for (const Json& row : Json::Parse(sandbox::PackagedText("Table_Weapon"))["ls"].Items()) {
    if (row["Id"].Int() == id) server().Grant(account(), {.type_id = ParseHex(row["WeaponUID"].String())});
  }
  equipped_ = id;
}

}  // namespace game

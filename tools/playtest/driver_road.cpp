/*
 * Takes the driver from nothing to a running battle. Each step first calls the one before it and
 * then asks Reach whether its own work is still due, so a caller may start at any step and repeat
 * it freely. Once in the lobby, a battle is started through the menus by taps, and a level that is
 * still locked is first unlocked on the sandbox's server.
 */
#include "engine/core/json.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/level_state.h"
#include "game/data/profile/user_data.h"
#include "game/framework/config.h"
#include "game/framework/game_enter.h"
#include "game/framework/ui/hud_core.h"
#include "game/online/my_server_data.h"
#include "game/startup/launch.h"
#include "playtest/driver.h"

namespace game {

// True when that step is still to be taken.
bool Driver::Reach(Progress progress) { return std::exchange(progress_, std::max(progress_, progress)) < progress; }

void Driver::Prepare() {
  if (!Reach(Progress::kPrepared)) return;
  application_ = std::make_unique<app::Application>(options);
  if (first_time) return;
  // Written after the application is created and before the launch, so the game finds them when it
  // starts.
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
  // The choice goes in before the start button is tapped. This step runs once, so a weapon given
  // after it is not equipped here.
  if (equipped_) {
    UserData::instance().PlayerWeapon.UseWeaponList = {*equipped_};
    UserData::SetNumber(store_key::kChosenWeapon, *equipped_);
  }
  Run(0.5f);
  if (Shown("NPanel")) Tap("NPanel/btnclose");
  Tap("LoadPanel/StartBtn");
  if (Shown("SignInPanel")) Tap("SignInPanel/btnClose");
}

void Driver::StartLevel(int level) {
  EnterLobby();
  StartBattle(GameLevelDataTable::Get(level).Type, level);
}

void Driver::StartEndless() {
  EnterLobby();
  StartBattle(mode::kEndless, 0);
}

// Level 0 stands for a battle without levels: nothing is unlocked, and the start button leads
// straight into it. Otherwise that button opens the rows of levels.
void Driver::StartBattle(int battle_mode, int level) {
  if (level > 0) UnlockLevel(GameLevelDataTable::Get(level));
  if (Config::topUIType != page::kMainMenu) Tap("TopUIPanel/tabFight");
  if (Config::curGameDiffiLevel != battle_mode) Tap(fmt::format("InitPanel/tglLevelGroup/{}", battle_mode));
  if (level > 0) Tap("InitPanel/btnStart");
  // Rows count from 0, so level 13 is row 12. Touch leaves out the settling time, as the wait for
  // the battle follows at once.
  Touch(Get(level > 0 ? fmt::format("InitPanel/levelRows/{}/go", level - 1) : "InitPanel/btnStart"));
  Await("the battle", [] { return !SceneCore::isload && PlayerCtrl::playcontarl_; });
  if (decline_offers) DeclineOpeningOffers();
  Run(0.3f);
}

void Driver::UnlockLevel(const GameLevelData& level) {
  const GameLevelData* first = &*std::ranges::find(GameLevelDataTable::list, level.Type, &GameLevelData::Type);
  const bool normal = level.Type == mode::kNormal;
  // Normal level 5, in a mode that starts at id 1, needs 4 unlocks, and the first needs none.
  // Difficult levels need one more: level 13, in a mode that starts at 11, needs 3.
  const int unlocks = level.Id - first->Id + (normal ? 0 : 1);
  const GameLevelServerData& progress = UserData::instance().m_GameLevelServerData;
  // A reference, not a copy, because the wait at the end watches this same number change.
  const int& known = normal ? progress.GameLevel1 : progress.GameLevel2;
  // Progress is only ever raised; an account that is further on keeps what it has.
  if (known >= unlocks) return;
  server().Edit(account(), [&](sandbox::AccountState& state) {
    (normal ? state.normal_levels : state.difficult_levels) = unlocks;
  });
  // The edit changes the server alone, so the game has to ask for its levels again before the menu
  // is used.
  MyServerData::instance().GetGameLevelData();
  Await("the level's unlock", [&] { return known >= unlocks; });
}

void Driver::DeclineLobbyOffers() {
  if (Shown("PurchaseWeaponPanel")) Tap("PurchaseWeaponPanel/btn_Mask");
  if (Shown("SignInPanel")) Tap("SignInPanel/btnClose");
}

void Driver::DeclineOpeningOffers() {
  if (Shown("MainPanel/TryPanel")) Tap("MainPanel/passbtn");
  if (Shown("BattleBeginBuffPanel")) Tap("BattleBeginBuffPanel/btnContinue");
}

void Driver::GiveWeapon(int id) {
  Prepare();
  // The game's own tables are not loaded yet.
  for (const Json& row : Json::Parse(sandbox::PackagedText("Table_Weapon"))["ls"].Items()) {
    // The plan names a weapon by its row id, while the server grants it by the hexadecimal id in
    // the same row.
    if (row["Id"].Int() == id) server().Grant(account(), {.type_id = ParseHex(row["WeaponUID"].String())});
  }
  equipped_ = id;
}

}  // namespace game

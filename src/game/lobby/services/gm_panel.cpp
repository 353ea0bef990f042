/*
 * Binds buttons to commands that change currencies, energy, kills, the battle switches in Config,
 * the next level and the saves. Typed reads the numbers from the input fields, and each command
 * that uses one limits the result itself. The command list is folded on Show and on Close, and
 * btnExpand flips it. Most changes land in state outside the panel, so closing it does not undo
 * them.
 */
#include "game/lobby/services/gm_panel.h"

#include "engine/core/local_store.h"
#include "engine/ui/widgets.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/roguelike/chest_core.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/level_tables.h"
#include "game/framework/config.h"
#include "game/framework/game_enter.h"
#include "game/framework/ui/hud_core.h"
#include "game/lobby/services/osd_core.h"
#include "game/lobby/services/sign_in_core.h"
#include "game/lobby/shop/vitality_manager.h"

namespace game {
namespace {

constexpr int kEnergyGift = 40;
constexpr int kKillsGift = 10000;
constexpr int kUnblockedAttack = 100000;

// Records the first `passed` levels as done and points Config at the next. With 3, rows 0 to 2 of
// the basic table join m_PassLevel, level 4 is looked up, and levelIndex becomes 3, since it
// counts from zero.
void JumpToLevel(int passed) {
  // The comparison comes first because the loop below indexes the basic table up to passed - 1; it
  // also keeps passed + 1 from overflowing on a huge input. If no level is found, nothing is
  // changed.
  const LevelMG* level = passed <= Count(BasicTable::list) ? LevelMGTable::Find(passed + 1) : nullptr;
  if (!level) return Log::Warning("There is no level after {}", passed);
  for (int i = 0; i < passed; ++i) PlayerCtrl::m_PassLevel.push_back(&At(BasicTable::list, i));
  Config::mapIndex = level->Map - 1;
  Config::levelIndex = passed;
}

void ShowChest() {
  ChestCore::Instance().SetChestData();
  HudCore::Show(HudTag::ChestPanel);
}

void ClearSavesAndQuit() {
  LocalStore::RemoveAll();
  OSDCore::ClearData();
  SystemControl::CloseGame();
}

}  // namespace

void GMPanel::BindElement() {
  OnClick("btnExpand", [this] { Get("commandList").SetActive(!Get("commandList").Active()); });
  // The sum is made in 64 bits, so that a large input cannot overflow before Saturate brings it
  // back into range.
  OnClick("btnAddCoin", [this] { UserData::SetGold(Saturate(int64_t{UserData::Gold()} + Typed("inputCoinValue"))); });
  OnClick("btnAddDiamond",
          [this] { UserData::SetDiamond(Saturate(int64_t{UserData::Diamond()} + Typed("inputDiamondValue"))); });
  OnClick("btnAddVitality", [] { VitalityManager::AddVitality(kEnergyGift); });
  OnClick("btnAddKillNum", [] { UserData::instance().AddWeaponKillEnemy(kKillsGift); });
  OnClick("m_TestIdGetObjBtn", [this] { LoadDataControl::LoadId(Get<InputField>("m_TestIdGetObj").GetText(), 1); });
  OnClick("btnGod", [this] { ToggleGod(); });
  OnClick("btnUnblocked", [this] { ToggleUnblocked(); });
  OnClick("btnSetAttackAdd", [this] { Config::attackAdd = std::max(Typed("inputAttackAdd"), 0); });
  OnClick("btnSetLevel", [this] { JumpToLevel(std::max(Typed("inputLevel"), 0)); });
  OnClick("btnSetSignInOffset", [] { SignInCore::testOffsetDay = 1; });
  OnClick("btnTempCommand", &ShowChest);
  OnClick("btnClear", &ClearSavesAndQuit);
}

void GMPanel::Show() {
  HudBase::Show();
  Get("commandList").SetActive(false);
}

void GMPanel::Close() {
  HudBase::Close();
  Get("commandList").SetActive(false);
}

int GMPanel::Typed(std::string_view input) const { return TryParseInt(Get<InputField>(input).GetText()).value_or(0); }

void GMPanel::ToggleGod() const {
  Config::isGod = !Config::isGod;
  Get<Text>("txtGod").SetText(Config::isGod ? "神陨悲报" : "我就是神");
}

void GMPanel::ToggleUnblocked() const {
  Config::isUnBlocked = !Config::isUnBlocked;
  Config::attackAdd = kUnblockedAttack;
  ToggleGod();
  // The label names the mode that the next press leads to, not the current one: normal mode while
  // isUnBlocked is set.
  Get<Text>("txtUnblocked").SetText(Config::isUnBlocked ? "普通模式" : "畅通模式");
}

}  // namespace game

/*
 * Holds the battle while the player looks at the hero's figures, restarts it, or asks to leave.
 * The menu's Show and Close are a pair: the first stops play and raises SetPanelShow, the second
 * undoes both. Because closing resumes play, OnClickRestart and OpenDeadPanel have to stop it
 * again where another panel is left open. The labels are bound once, while RefreshProperty fills
 * in the figures whenever OnShow runs.
 */
#include "game/battle/screens/pause_menu.h"

#include "engine/ui/widgets.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/player/weapons/weapon_ids.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/level_scene.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/screens/main_panel.h"
#include "game/data/profile/user_data.h"
#include "game/framework/frame_base.h"
#include "game/framework/game_sound.h"
#include "game/framework/ui/hud_core.h"

namespace game {
namespace {

constexpr int kOkText = 6;
constexpr int kCancelText = 7;
constexpr int kQuitQuestion = 401;
constexpr int kPerSecondText = 572;
constexpr int kSecondsText = 573;
constexpr int kUnlimitedText = 590;

constexpr std::pair<const char*, int> kLabels[] = {
    {"btnresume", 1}, {"btnrestart", 2}, {"btnset", 3},           {"btnsave", 4},     {"btnhome", 5},
    {"maxhp", 388},   {"atkspeed", 389}, {"gunchangespeed", 390}, {"movespeed", 391}, {"crit", 392},
    {"atkcrit", 393}, {"atkrange", 394}, {"guncount", 395},       {"atk", 396}};

// Takes a share, not a percentage: 0.256 gives "26 %".
std::string Percent(float share) { return fmt::format("{} %", RoundToInt(share * 100)); }

}  // namespace

void MunePanel::BindElement() {
  for (const auto& [element, key] : kLabels) BindText(element, key);
}

void MunePanel::InitListener() {
  OnClickWithSound("btnresume", [this] { Close(); });
  OnClickWithSound("btnrestart", [this] { OnClickRestart(); });
  OnClickWithSound("btnset", [] { HudCore::Show(HudTag::SetPanel); });
  OnClickWithSound("btnsave", [] { HudCore::Show(HudTag::SaveDataPanel); });
  OnClickWithSound("btnhome", [] { HudCore::Show(HudTag::CloseGameTipsPanel); });
  OnClickWithSound("RoguePanel", [] { HudCore::Show(HudTag::UseRoguelikePanel); });
}

void MunePanel::Show() {
  HudBase::Show();
  LevelSmoething::SetGamePlay(false);
  LevelSmoething::SetPanelShow = true;
}

void MunePanel::Close() {
  HudBase::Close();
  LevelSmoething::SetPanelShow = false;
  LevelSmoething::SetGamePlay(true);
}

void MunePanel::RefreshProperty() const {
  const auto show = [this](std::string_view element, const std::string& value) { Get<Text>(element).SetText(value); };
  // A sword has no reload and no magazine to count, so it shows 0 seconds and the text for
  // unlimited.
  const bool sword = UserData::instance().PlayerWeapon.EquippedId() == weapon_id::kSword;
  PlayerData::SetCurrentAtk();
  show("maxhpText", fmt::format("{} / {}", Trunc(PlayerData::CurrentHp), PlayerData::MaxHp));
  show("movespeedText", FormatFixed(PlayerData::CurrentMoveSpeed, 1));
  show("atkText", std::to_string(PlayerData::CurrentAtk));
  show("critvalue", Percent(PlayerData::CurrentCrit));
  show("atkrangeText", FormatFixed(PlayerData::CurrentAtkRange, 1));
  show("atkcritText", Percent(PlayerData::CurrentCritAtk));
  show("gunchangespeedText",
       (sword ? "0" : FormatFixed(PlayerData::CurrentReload, 1)) + LocalizeCore::Get(kSecondsText));
  show("guncounttext", sword ? LocalizeCore::Get(kUnlimitedText) : std::to_string(PlayerData::AllAmmoCount));
  // CurrentSpeedAtk is the time between attacks, so its inverse is shown: 0.25 gives 4.0 a second.
  show("atkspeedText", FormatFixed(1 / PlayerData::CurrentSpeedAtk, 1) + LocalizeCore::Get(kPerSecondText));
}

// Everything starts over as it does from the lobby, but costs no energy.
void MunePanel::OnClickRestart() {
  GameSound::playkillmod = false;
  FrameBase::ReSetUpdate();
  RogueManager::ClearRogue();
  PlayerCtrl::ReSetPlayer();
  LevelSmoething::SetLevel(0);
  LevelScene::InitScene();
  EnemyManager::LevelReset(true, true);
  // Left until the level is rebuilt, since closing the menu sets the battle running.
  Close();
  // A trial weapon or the opening bonuses may be on offer by now. Close has just lifted the pause
  // that such an offer needs, so it is set again.
  if (HudCore::Get<MainPanel>().OfferIsOpen()) LevelSmoething::SetGamePlay(false);
}

void CloseGameTipsPanel::BindElement() {
  BindText("Text", kQuitQuestion);
  BindText("Text1", kCancelText);
  BindText("Text2", kOkText);
  OnClickWithSound("btn1", [this] { Close(); });
  OnClickWithSound("close", [this] { Close(); });
  OnClickWithSound("btn2", OpenDeadPanel);
}

void CloseGameTipsPanel::OpenDeadPanel() {
  // An exclusive show closes the pause menu, and closing that resumes the battle.
  HudCore::Show(HudTag::DeadPanel, HudOpenType::Open);
  // Has to follow the show: set before it, the pause would be lifted again by the closing menu.
  LevelSmoething::SetGamePlay(false);
}

}  // namespace game

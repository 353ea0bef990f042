// What the lobby scene starts, one step a frame.
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/enemies/wave_bosses.h"
#include "game/battle/player/player_buff_fx.h"
#include "game/data/profile/setting_core.h"
#include "game/framework/config.h"
#include "game/framework/game_enter.h"
#include "game/framework/music_manager.h"
#include "game/framework/sound_core.h"
#include "game/framework/ui/hud_core.h"
#include "game/framework/ui/hud_view.h"
#include "game/lobby/services/achievement_manager.h"
#include "game/lobby/services/osd_core.h"
#include "game/lobby/shop/purchase_weapon_panel.h"
#include "game/lobby/shop/vitality_manager.h"
#include "game/online/aa_core.h"
#include "game/online/report_core.h"

namespace game {

// Except for the load panel, this only fills the queue: five steps come first whatever the flag
// says, and the order of the lines is the order of the entries.
void GameEnter::OnStart() {
  actions.emplace_back(&AcheivementManager::Init);
  actions.emplace_back(&OSDCore::GetData);
  actions.emplace_back(&SettingCore::Init);
  actions.emplace_back([] { ReportCore::Instance().Init(); });
  actions.emplace_back(&VitalityManager::InitVitality);
  // The flag is read here, while the queue is built, and not when the steps run. When it is set,
  // eight more steps are queued.
  if (SystemControl::m_IsFristLogin) {
    actions.emplace_back(&MToHBridge::HudViewInit);
    actions.emplace_back([] { AACore::Instance().Init(); });
    actions.emplace_back(&MusicManager::Init);
    actions.emplace_back(&EnemyManager::Bind);
    actions.emplace_back(&PlayerBuffFx::Init);
    actions.emplace_back(&BOSSloopFx::Init);
    actions.emplace_back([] {
      Config::BindEvent();
      PurchaseWeaponPanel::BindDelivery();
    });
    // The step ends once the routine is started, so later steps do not wait for the preload to
    // finish.
    actions.emplace_back([this] { Routines::Start(this, SoundCore::PreLoadMusic()); });
  } else {
    HudCore::Show(HudTag::LoadPanel);
  }
  // It must stay last in both cases: fourteenth with the flag set, sixth without.
  actions.emplace_back(&GameEnter::EnterGame);
}

}  // namespace game

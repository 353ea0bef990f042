/*
 * Presents one weapon with its model, and by either button goes on to the buff panel. Init chooses
 * the weapon that ShowModel and the try button refer to, so it has to run before them. Passing
 * goes on at once; trying hands ADCore a callback that records the weapon, equips it and then goes
 * on the same way.
 */
#include "game/battle/screens/try_weapon_panel.h"

#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/widgets.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/data/profile/user_data.h"
#include "game/framework/asset_manager.h"
#include "game/framework/game_sound.h"
#include "game/framework/ui/hud_core.h"
#include "game/online/ad_core.h"
#include "game/online/report_names.h"

namespace game {
namespace {

constexpr int kPassText = 971;
constexpr int kTryText = 972;

}  // namespace

void TryWeaponPanel::Describe(Fields& fields) {
  fields("m_WeaponName", m_WeaponName);
  fields("m_WeaponDescribe", m_WeaponDescribe);
  fields("m_PassBtnText", m_PassBtnText);
  fields("m_GetBtnText", m_GetBtnText);
  fields("m_ModeContent", m_ModeContent);
  fields.Operation("OnClickPassBtn", [this] { OnClickPassBtn(); });
  fields.Operation("OnClickTryBtn", [this] { OnClickTryBtn(); });
}

void TryWeaponPanel::OnCreate() {
  // Moves the parent of the models, so whichever one is shown bobs with it: from a height of 100
  // up to 150 and back, without end.
  Tweens::MoveLocalAxis(*m_ModeContent, 1, m_ModeContent->LocalPosition().y + 50, 1)
      .Eased(Ease::kLinear)
      .Looped(Tween::kEndless, Loop::kYoyo);
}

void TryWeaponPanel::Init(const Weapon& weapon) {
  m_WeaponName->SetText(LocalizeCore::Get(At(weapon.LanguageID, 0)));
  m_WeaponDescribe->SetText(LocalizeCore::Get(At(weapon.LanguageID, 1)));
  m_PassBtnText->SetText(LocalizeCore::Get(kPassText));
  m_GetBtnText->SetText(LocalizeCore::Get(kTryText));
  m_Weapon = &weapon;
  node().SetActive(true);
  ShowModel();
}

void TryWeaponPanel::ShowModel() {
  // Hiding comes before showing because the same weapon offered twice yields the same node, which
  // must end up active.
  if (weaponModel) weaponModel->SetActive(false);
  // Each weapon's model is spawned once and reused. If loading gives nothing, the entry stays
  // empty, no model is shown, and the next Init with this id tries again.
  Ref<Node>& model = models[m_Weapon->Id];
  if (!model) {
    if (const auto source = AssetManager::LoadSync(m_Weapon->ShowcaseKey())) model = source->Spawn(m_ModeContent.Get());
  }
  weaponModel = model;
  if (weaponModel) weaponModel->SetActive(true);
}

void TryWeaponPanel::OnClickPassBtn() {
  GameSound::SystemButton();
  GoOnToBuffs();
}

void TryWeaponPanel::OnClickTryBtn() {
  GameSound::SystemButton();
  const auto trial = [this] {
    LocalStore::SetInt(store_key::kOfferedSsrWeapon, m_Weapon->Id);
    EquipTrialWeapon(m_Weapon->Id);
    GoOnToBuffs();
  };
  ADCore::Offer(AdPos::adWeaponTrial, {this, trial});
}

void TryWeaponPanel::GoOnToBuffs() {
  node().SetActive(false);
  HudCore::Show(HudTag::BattleBeginBuffPanel);
}

void EquipTrialWeapon(int id) {
  // The id enters the equipped slot but not the list of owned weapons, so lookups by ownership
  // still do not find it.
  At(UserData::instance().PlayerWeapon.UseWeaponList, 0) = id;
  PlayerData::IsTryWeapon = true;
  PlayerCtrl::playcontarl_->ChangeWeapon();
}

}  // namespace game

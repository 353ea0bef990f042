/*
 * Offers the hero bonuses in exchange for videos: opening buffs, an extra level, effects for the
 * final battle and a weapon on trial. InitListener ties buttons to an ad position and an effect,
 * and most of the Show methods report which positions are on offer. The effects are written to
 * PlayerData, apart from the extra level and the trial weapon, which go through calls of their
 * own.
 */
#include "game/battle/screens/hero_offers.h"

#include "engine/ui/widgets.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_data.h"
#include "game/battle/screens/try_weapon_panel.h"
#include "game/data/profile/user_data.h"
#include "game/framework/sprite_manager.h"
#include "game/online/ad_core.h"
#include "game/online/report_names.h"

namespace game {
namespace {

constexpr float kOpeningBonus = 0.1f;

void AddLife() { PlayerData::SetHpAdd(kOpeningBonus); }
void AddAttack() { PlayerData::SetAddAtkValue(kOpeningBonus); }
void AddCrit() { PlayerData::SetCrit(kOpeningBonus); }

}  // namespace

void BattleBeginBuffPanel::InitListener() {
  CloseOn({"btnClose", "btnContinue"});
  RewardOn("btnGetHpBuff", AdPos::adOneTimeHpUp, AddLife);
  RewardOn("btnGetAtkBuff", AdPos::adOneTimeAtkUp, AddAttack);
  RewardOn("btnGetCritBuff", AdPos::adOneTimeCritRateUp, AddCrit);
  // One video gives all three bonuses, through the same functions as the single buttons, so a
  // change to one of them applies here too.
  RewardOn("btnWatchAD", AdPos::adOneTimeAllBuffUp, [] {
    AddLife();
    AddAttack();
    AddCrit();
  });
}

void BattleBeginBuffPanel::Show() {
  BattleOffer::Show();
  ReportOffers({AdPos::adOneTimeAtkUp, AdPos::adOneTimeCritRateUp, AdPos::adOneTimeHpUp, AdPos::adOneTimeAllBuffUp});
}

void UpgradePlayerLVAgainPanel::InitListener() {
  CloseOn({"btn_Continue"});
  // Closing resumes the battle, so it must come before the card pick pauses it again.
  const auto extra_level = [this] {
    Close();
    playcontarl::GrantLevel();
  };
  OnClickWithSound("btn_WatchAD", [this, extra_level] {
    ADCore::Offer(AdPos::adUpgradePlayerLvAgain, {this, extra_level});
  });
}

void UpgradePlayerLVAgainPanel::Show() {
  BattleOffer::Show();
  ReportOffers({AdPos::adUpgradePlayerLvAgain});
}

void FinalBattleEffectPanel::InitListener() {
  CloseOn({"btn_Continue"});
  // Sets health to the maximum at the moment of the reward, however much was missing.
  RewardOn("btn_GetEffectHp", AdPos::adEffectRecoverHp, [] { PlayerData::SetCurrentHp(PlayerData::MaxHp); });
  RewardOn("btn_GetEffectFire", AdPos::adEffectFire, [] { PlayerData::HasSkillFire = true; });
  RewardOn("btn_GetEffectIce", AdPos::adEffectIce, [] { PlayerData::HasSkillIce = true; });
}

void FinalBattleEffectPanel::Show() {
  BattleOffer::Show();
  ReportOffers({AdPos::adEffectRecoverHp, AdPos::adEffectFire, AdPos::adEffectIce});
}

void WeaponTrialPanel::InitListener() {
  CloseOn({"btnClose"});
  OnClickWithSound("btnContinue", [this] {
    if (!ToggleIsOn()) return Close();
    // The id is read when the callback runs, not when the button is bound, so it is the weapon
    // that the latest Show picked.
    PlayVideoFor([this] { EquipTrialWeapon(m_TrialWponId); });
  });
}

void WeaponTrialPanel::Show() {
  PresetToggle();
  BattleOffer::Show();
  std::vector<int> lacking;
  // Ids start at 1. With five weapons and 1 and 3 owned, the choice is between 2, 4 and 5.
  for (int id = 1; id <= Count(WeaponTable::list); ++id) {
    if (!UserData::instance().PlayerWeapon.Owns(id)) lacking.push_back(id);
  }
  // A player who owns every weapon has nothing to try, so the panel closes again before Pick would
  // face an empty list.
  if (lacking.empty()) return Close();
  m_TrialWponId = Random::Pick(lacking);
  Get<Image>("imgWponIcon").SetSprite(SpriteManager::LoadSprite(fmt::format("img_trial_wpon{}", m_TrialWponId)));
}

}  // namespace game

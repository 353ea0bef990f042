/*
 * Takes a sign-in claim from the offer to the granted reward. ShowDoubleRewardNotice picks the
 * next day's row and stores it in `reward`; the player then goes through GetDirectly or
 * ShowRewardAD, and both end in GetTodayReward, which asks the server and calls GrantDay from its
 * callback. The later steps read the shared `reward`, so the notice has to run first. Each granted
 * kind queues its popup entry, and GrantDay shows the panel once the queue is filled.
 */
#include "game/lobby/services/sign_in_core.h"

#include "game/data/profile/load_data_control.h"
#include "game/data/profile/user_data.h"
#include "game/data/profile/weapon_storehouse.h"
#include "game/data/tables/service_tables.h"
#include "game/framework/localize.h"
#include "game/framework/msger.h"
#include "game/framework/ui/hud_core.h"
#include "game/framework/ui/notice_core.h"
#include "game/lobby/services/reward_amount.h"
#include "game/lobby/shop/product_res_helper.h"
#include "game/online/ad_core.h"
#include "game/online/my_server_data.h"
#include "game/online/report_core.h"

namespace game {
namespace {

constexpr int kNoticeTitleText = 297;
constexpr int kBonusOfferText = 298;
constexpr int kHighMaterialText = 1026;
constexpr int kSignInWeapon = 7;

void Queue(std::string_view icon, std::string text) {
  RewardCore::RewardEnQueue(SpriteManager::LoadSprite(icon), std::move(text));
}

}  // namespace

int SignInCore::ClaimedDays() { return UserData::instance().SignInData.SignInDays; }

// The flag is text and matches on the exact word "True"; after the seventh claim the answer is
// true whatever it holds.
bool SignInCore::IsTodaySignIn() { return UserData::instance().SignInData.IsSignIn == "True" || IsSignInRewardEnd(); }

void SignInCore::ShowDoubleRewardNotice(const Callback<>& callBack) {
  if (IsSignInRewardEnd()) return Log::Info("已领取全部奖励");
  ReportCore::Instance().SendAdButtonShowEvent(kRewardedVideo, AdPos::adSignInExtraReward);
  // The rows are numbered from 1: with two days claimed this takes row 3. The check above keeps
  // the number at 7 or less.
  reward = &DailyTable::Get(ClaimedDays() + 1);
  NoticeCore::Show(LocalizeCore::Get(kNoticeTitleText), LocalizeCore::Get(kBonusOfferText),
                   {GetNoticeRewardIcon(reward->Taype2)}, {reward->Quantity2},
                   {Owner::Forever(), [callBack] { ShowRewardAD(callBack); }},
                   {Owner::Forever(), [callBack] { GetDirectly(callBack); }});
}

void SignInCore::GetDirectly(const Callback<>& callBack) {
  callBack();
  GetTodayReward(false);
}

void SignInCore::ShowRewardAD(const Callback<>& callBack) {
  // `callBack` is a reference, so the lambda copies it to have it still when the video offer is
  // answered.
  const Action claim = [callBack] {
    callBack();
    GetTodayReward(true);
  };
  ADCore::Offer(AdPos::adSignInExtraReward, {Owner::Forever(), claim});
}

void SignInCore::GetTodayReward(bool hasExternalReward) {
  // The copy holds just the flag; `reward` is static and is read when the callback runs.
  MyServerData::instance().SetSignData({Owner::Forever(), [=] { GrantDay(*reward, hasExternalReward); }});
}

void SignInCore::GrantDay(const Daily& day, bool with_bonus) {
  const bool same_kind = day.Taype == day.Taype2;
  if (with_bonus && !same_kind) GetReward(day.Taype2, day.Quantity2);
  // A bonus of the same kind is added in: 100 gold with a bonus of 50 makes one entry of 150. A
  // different kind has its own entry, ahead of this one.
  GetReward(day.Taype, day.Quantity + (with_bonus && same_kind ? day.Quantity2 : 0));
  ReportCore::Instance().SendLobbyFunButtonEvent(fmt::format("{}{}", FuncBtnName::btnSignInDay, day.Id));
  // Saving comes after both grants so that they are included.
  UserData::instance().SaveData();
  HudCore::Show(HudTag::RewardPanel);
  Msger::Broadcast(msg::kRefreshSignSymbol);
}

void SignInCore::GetReward(int type, int quantity) {
  switch (type) {
    case sign_in_reward::kGold:
      return RewardCoin(quantity);
    case sign_in_reward::kDiamonds:
      return RewardDiamond(quantity);
    case sign_in_reward::kTalentSlot:
      return RewardTalentQuali();
    case sign_in_reward::kWeapon:
      return RewardWeapon();
    case sign_in_reward::kRandomWeapon:
      return RewardRandomWeapon();
    default:
      return;
  }
}

void SignInCore::RewardCoin(int amount) {
  QueueRewardAmount(kGoldRewardIcon, amount);
  // The sum is made in 64 bits, as int could overflow before Saturate brings it back into range.
  UserData::SetGold(Saturate(int64_t{UserData::Gold()} + amount));
  ReportCore::Instance().SendGetResEvent(res_type::kCoin, amount, GetResMethod::signInAdReward);
}

void SignInCore::RewardDiamond(int amount) {
  QueueRewardAmount(kDiamondRewardIcon, amount);
  UserData::SetDiamond(Saturate(int64_t{UserData::Diamond()} + amount));
  ReportCore::Instance().SendGetResEvent(res_type::kGem, amount, GetResMethod::signInAdReward);
}

void SignInCore::RewardTalentQuali() {
  Queue("img_window_icon6", "x1");
  auto& permits = UserData::instance().PlayerProperty.TalentQualiList;
  const auto first_locked = std::find(permits.begin(), permits.end(), false);
  // Opens the first closed slot, so true, false, false becomes true, true, false; with all open
  // the list is left alone.
  if (first_locked != permits.end()) *first_locked = true;
}

void SignInCore::RewardWeapon() {
  const Weapon& weapon = WeaponTable::Get(kSignInWeapon);
  // Asked before HaveWeapon is called for this weapon, so the popup reflects what the player owned
  // before the claim.
  if (LoadDataControl::IsDuplicate(weapon.WeaponUID)) {
    const OutcomeItemData material{ProductResHelper::GetItemType(weapon.MaterialsID), 1};
    RewardCore::RewardEnQueue(ProductResHelper::GetSprite(material), "x1");
  } else {
    Queue("img_window_icon9", LocalizeCore::Get(reward->LanguageID1));
  }
  ReportCore::Instance().SendGetWeaponEvent(kSignInWeapon, WeaponSource::signIn);
  LoadDataControl::resSource = WeaponSource::signIn;
  LoadDataControl::HaveWeapon(weapon.WeaponUID);
}

void SignInCore::RewardRandomWeapon() {
  const Weapon* weapon = WeaponStorehouse::GetRandomNotOwnSSRWeapon();
  if (weapon) {
    Queue(weapon->WeaponID, LocalizeCore::Get(reward->LanguageID1));
  } else {
    Queue("img_stuff3", LocalizeCore::Get(kHighMaterialText));
  }
  LoadDataControl::resSource = WeaponSource::signIn;
  // With no weapon to give, one high material is added in its place, matching the popup entry
  // above.
  UserData::AddObj(weapon ? weapon->WeaponUID : item_id::kHighMaterial, 1);
  Msger::Broadcast(msg::kRecheckInitPanelLeftBtns);
}

const Sprite* SignInCore::GetNoticeRewardIcon(int type) {
  return SpriteManager::LoadSprite(type == sign_in_reward::kDiamonds ? "img_2nd_coin2" : "img_2nd_coin1");
}

}  // namespace game

/*
 * Runs the pop-up that sells energy, with one daily count for diamonds and another for videos,
 * both held by VitalityManager. Either way, a purchase adds the energy, lowers its own count,
 * redraws the counts and broadcasts kGetHp. The diamond purchase does this within the click, the
 * video purchase in the reward callback.
 */
#include "game/lobby/shop/purchase_vitality_panel.h"

#include "engine/ui/widgets.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/shop_tables.h"
#include "game/framework/messages.h"
#include "game/framework/msger.h"
#include "game/framework/ui/notice_core.h"
#include "game/lobby/shop/store_goods.h"
#include "game/lobby/shop/vitality_manager.h"
#include "game/online/ad_core.h"
#include "game/online/report_core.h"

namespace game {
namespace {

constexpr int kNoneLeftText = 826;
constexpr int kTooFewDiamondsText = 827;
constexpr int kLeftTodayText = 828;

// The rules must be loaded before the panel binds, because BindElement already reads them through
// SetTextInfo.
const vigour& Rules() { return Require(VitalityManager::vitalityConfig, "the energy rules"); }
void Refuse(int text) { NoticeCore::Show(LocalizeCore::Get(shop_text::kTips), LocalizeCore::Get(text)); }

}  // namespace

void PurchaseVitalityPanel::BindElement() { SetTextInfo(); }

void PurchaseVitalityPanel::InitListener() {
  OnClickWithSound("btnClose", [this] { Close(); });
  OnClick("btnPurchaseByDia", [this] { OnClickPurchaseByDia(); });
  OnClick("btnPurchaseByAd", [this] { OnClickPurchaseByAd(); });
}

void PurchaseVitalityPanel::Show() {
  HudBase::Show();
  PopIn(Get("bg"));
  // The counts may have changed since the panel was bound or last shown, so the texts are written
  // again.
  SetTextInfo();
  ReportCore::Instance().SendAdButtonShowEvent(kRewardedVideo, AdPos::adVitality);
}

void PurchaseVitalityPanel::SetTextInfo() const {
  Get<Text>("txtPurchaseValueByDia").SetText(fmt::format("x{}", Rules().DiamondGetNum));
  Get<Text>("txtPurchaseValueByAd").SetText(fmt::format("x{}", Rules().AdsGetNum));
  Get<Text>("txtCostDiaValue").SetText(fmt::format("x{}", Rules().DiamondCost));
  SetLeftTimesInfo();
}

void PurchaseVitalityPanel::SetLeftTimesInfo() const {
  const std::string left = LocalizeCore::Get(kLeftTodayText);
  Get<Text>("txtLeftTimesByDia").SetText(left + std::to_string(VitalityManager::LeftTimesByDia()));
  Get<Text>("txtLeftTimesByAd").SetText(left + std::to_string(VitalityManager::LeftTimesByAd()));
}

void PurchaseVitalityPanel::OnClickPurchaseByDia() const {
  if (VitalityManager::LeftTimesByDia() <= 0) return Refuse(kNoneLeftText);
  const int price = Rules().DiamondCost;
  // The count is tested first, so a player short of both is told that none are left. A balance
  // equal to the price passes and ends at 0; a lower one returns before anything is granted or
  // charged.
  if (UserData::Diamond() < price) return Refuse(kTooFewDiamondsText);
  VitalityManager::AddVitality(Rules().DiamondGetNum);
  UserData::SetDiamond(UserData::Diamond() - price);
  ReportCore::Instance().SendGetResEvent(res_type::kGem, price, CostResMethod::buyVitality);
  VitalityManager::SetLeftTimesByDia(VitalityManager::LeftTimesByDia() - 1);
  SetLeftTimesInfo();
  Msger::Broadcast(msg::kGetHp);
}

void PurchaseVitalityPanel::OnClickPurchaseByAd() {
  if (VitalityManager::LeftTimesByAd() <= 0) return Refuse(kNoneLeftText);
  // Nothing is granted or counted until the callback runs. It reads the count afresh instead of
  // using the one from the click: with 1 left it stores 0, and the next click is refused.
  ADCore::Offer(AdPos::adVitality, {this, [this] {
                                      VitalityManager::AddVitality(Rules().AdsGetNum);
                                      VitalityManager::SetLeftTimesByAd(VitalityManager::LeftTimesByAd() - 1);
                                      SetLeftTimesInfo();
                                      Msger::Broadcast(msg::kGetHp);
                                    }});
}

}  // namespace game

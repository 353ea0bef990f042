/*
 * Shows one weapon offer, orders it and hands over the weapon once it is paid for. Offer puts the
 * store row in HudDatabase, and Show copies it to StoreCfg and picks the weapon. The payout comes
 * back to the static BuyRandomShopItem, which works from the paid code and the stored weapon id
 * and so needs no open panel. BindDelivery must have run for payout messages to be heard.
 */
#include "game/lobby/shop/purchase_weapon_panel.h"

#include "engine/core/local_store.h"
#include "engine/core/random.h"
#include "engine/ui/widgets.h"
#include "game/battle/player/weapons/weapon_ids.h"
#include "game/data/profile/inventory.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/profile/store_keys.h"
#include "game/data/profile/weapon_storehouse.h"
#include "game/data/tables/shop_tables.h"
#include "game/data/tables/weapon_tables.h"
#include "game/framework/messages.h"
#include "game/framework/msger.h"
#include "game/framework/ui/hud_core.h"
#include "game/framework/ui/hud_database.h"
#include "game/framework/ui/hud_tag.h"
#include "game/lobby/progression/weapon_model_factory.h"
#include "game/lobby/shop/store_goods.h"
#include "game/online/my_server_data.h"
#include "game/online/purchase.h"
#include "game/online/report_names.h"
#include "game/online/server_models.h"

namespace game {
namespace {

constexpr float kBobHeight = 50;

// SR and SSR offers are stored under separate keys, so drawing one does not replace the other.
const char* OfferKey(bool ssr) { return ssr ? store_key::kOfferedSsrWeapon : store_key::kOfferedSrWeapon; }
const Weapon* StoredOffer(bool ssr) { return WeaponTable::Find(LocalStore::GetInt(OfferKey(ssr))); }

// An offer keeps its weapon until the player owns it. Null when there is none left to draw.
const Weapon* RandomOffer(bool ssr) {
  const Weapon* weapon = StoredOffer(ssr);
  if (weapon && !WeaponStorehouse::CheckWeaponOwn(weapon->Id)) return weapon;
  weapon = ssr ? WeaponStorehouse::GetRandomNotOwnSSRWeapon()
               : WeaponStorehouse::GetRandomNotOwnSRWeapon(WeaponStorehouse::ExceptIds);
  // Storing the id lets WeaponPaidFor hand over the same weapon that the panel showed. When the
  // draw finds nothing, the old id stays.
  if (weapon) LocalStore::SetInt(OfferKey(ssr), weapon->Id);
  return weapon;
}

const Weapon* WeaponOnOffer(const Store2& row) {
  // The SSR row draws an SSR weapon; a row that is neither that nor the gift pack draws an SR one.
  if (row.Id != PurchaseWeaponPanel::kGiftPackOffer) return RandomOffer(row.Id == PurchaseWeaponPanel::kSsrOffer);
  return ServerUserData::HasFlag(kGiftPackBit) ? nullptr : &WeaponTable::Get(weapon_id::kFlamethrower);
}

// A payment made on another device finds no stored weapon here, and is still owed one.
const Weapon& WeaponPaidFor(bool ssr) {
  // The stored weapon is taken even if it is already owned, whereas RandomOffer would replace it.
  // The last fallback may also repeat an owned weapon, so a payment still yields one when nothing
  // new is left.
  if (const Weapon* stored = StoredOffer(ssr)) return *stored;
  if (const Weapon* drawn = RandomOffer(ssr)) return *drawn;
  return *Random::Pick(WeaponStorehouse::OfQuality(ssr ? grade::kSsr : grade::kSr));
}

}  // namespace

void PurchaseWeaponPanel::Offer(int store_id) {
  // The row must be set before the hud opens, because Show requires it.
  HudDatabase::PurchaseWeaponPanel_StoreCfg = &Store2Table::Get(store_id);
  HudCore::Show(HudTag::PurchaseWeaponPanel);
}

void PurchaseWeaponPanel::BindDelivery() {
  Msger::AddListener(msg::kBuyRandomShopItem, &BuyRandomShopItem);
  // The account has been read again: it may now hold the one-time pack.
  Msger::AddListener(msg::kShopItem1, Owner::Forever(), [] {
    if (!ServerUserData::HasFlag(kGiftPackBit)) return;
    // StoreCfg is null until the panel is first shown, and this listener can run before that.
    if (StoreCfg && StoreCfg->Id == kGiftPackOffer) HudCore::CloseHud(HudTag::PurchaseWeaponPanel);
    Msger::Broadcast(msg::kRecheckInitPanelLeftBtns);
  });
}

void PurchaseWeaponPanel::BindElement() {
  cells_.AddChildrenOf(Get("rewardContent"));
  Node& stand = Get("modelPar");
  // The stand moves, not the model, so a model attached later bobs along while its own local
  // position stays zero.
  Tweens::MoveLocalAxis(stand, 1, stand.LocalPosition().y + kBobHeight, 1).Eased(Ease::kLinear).Looped(-1, Loop::kYoyo);
}

void PurchaseWeaponPanel::InitListener() {
  OnClickWithSound("btn_Mask", [this] { Close(); });
  OnClickWithSound("btn_Purchase", [this] { OnClickBtnPurchase(); });
}

void PurchaseWeaponPanel::Show() {
  HudBase::Show();
  StoreCfg = &Require(HudDatabase::PurchaseWeaponPanel_StoreCfg, "the row on offer");
  const Weapon* weapon = WeaponOnOffer(*StoreCfg);
  if (!weapon) return Withdraw();
  SetWeaponBg(StoreCfg->Id != kSsrOffer);
  SetWeaponInfo(*weapon);
  GetWeaponModel(*weapon);
  std::vector<OutcomeItemData> extras = ProductResHelper::GetRewardItems(*StoreCfg);
  // The first record stands for the weapon, which the panel already shows as a model: three
  // records leave two cells. The test matters because erasing from an empty vector is undefined.
  if (!extras.empty()) extras.erase(extras.begin());
  cells_.ShowRewardItems(extras);
}

void PurchaseWeaponPanel::Withdraw() {
  HudCore::CloseHud(HudTag::PurchaseWeaponPanel);
  Msger::Broadcast(msg::kRecheckInitPanelLeftBtns);
}

void PurchaseWeaponPanel::SetWeaponBg(bool isSR) const {
  Get("img_SRBg").SetActive(isSR);
  Get("img_SSRBg").SetActive(!isSR);
}

void PurchaseWeaponPanel::SetWeaponInfo(const Weapon& weapon) const {
  BindText("text_WeaponName", weapon.LanguageID.at(0));
  BindText("text_Des", weapon.LanguageID.at(1));
  Get<Text>("text_Purchase").SetText(MoneyText(*StoreCfg));
}

void PurchaseWeaponPanel::GetWeaponModel(const Weapon& weapon) {
  // Hide the previous model before its reference is replaced, or it would stay visible on the
  // stand beside the new one.
  if (wpModel) wpModel->SetActive(false);
  wpModel = WeaponModelFactory::GetWeaponModel(weapon.ShowcaseKey());
  if (!wpModel) return;
  wpModel->SetParent(&Get("modelPar"));
  wpModel->SetLocalPosition(Vec3(0));
  wpModel->SetLocalRotation(Quat(1, 0, 0, 0));
  wpModel->SetLocalScale(Vec3(1));
}

void PurchaseWeaponPanel::OnClickBtnPurchase() const {
  // The pack may have reached the account while the panel was open, so the flag is tested again
  // before ordering.
  if (StoreCfg->Id == kGiftPackOffer && ServerUserData::HasFlag(kGiftPackBit)) return Withdraw();
  // The action is registered before the order goes out, so it is in place when the payment
  // completes. It is not bound to this panel, which may be closed by then.
  PurchaseAction::AddPurchaseAction(std::to_string(StoreCfg->ItemID), {Owner::Forever(), &BuyRandomShopItem});
  MyServerData::instance().GetOrderId(*StoreCfg);
}

void PurchaseWeaponPanel::BuyRandomShopItem() {
  // The grade comes from the paid code, not from StoreCfg, which may be null or hold another offer
  // when the payout arrives.
  const Weapon& weapon = WeaponPaidFor(MyServerData::PaidCode == product_code::kRandomSSRPack);
  LoadDataControl::HaveWeapon(weapon.WeaponUID);
  MyServerData::instance().GetUserData();
  HudCore::CloseHud(HudTag::PurchaseWeaponPanel);
  ShowProductItemsPanel::Present({{ProductResHelper::GetItemType(weapon.WeaponUID), weapon.Id}});
}

}  // namespace game

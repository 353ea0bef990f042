// The main menu's offers, and its shortcuts to the store's video boxes.
#include "engine/ui/widgets.h"
#include "game/data/profile/user_data.h"
#include "game/data/profile/weapon_storehouse.h"
#include "game/framework/msger.h"
#include "game/framework/time_util.h"
#include "game/framework/ui/hud_core.h"
#include "game/lobby/progression/init_panel.h"
#include "game/lobby/progression/widget_helpers.h"
#include "game/lobby/shop/daily_shop_mall_panel.h"
#include "game/lobby/shop/purchase_weapon_panel.h"
#include "game/lobby/shop/store_goods.h"
#include "game/online/purchase.h"
#include "game/online/server_models.h"

namespace game {
namespace {

// Each value is also the index of the offer's button in btnAds, so the order here and the order of
// that list have to change together.
enum Offer { kFlamethrowerOffer, kSrOffer, kSsrOffer, kDailyShopOffer };

struct WeaponOffer {
  Offer entry;
  int store_id;
  int ads_id;  // The row whose daily counter spends the offer.
  const char* spent_sprite;
};
constexpr std::array<WeaponOffer, 3> kWeaponOffers = {{
    {kFlamethrowerOffer, PurchaseWeaponPanel::kGiftPackOffer, 3, "btn_hp_gjl2"},
    {kSrOffer, PurchaseWeaponPanel::kSrOffer, 5, "btn_hp_smz2"},
    {kSsrOffer, PurchaseWeaponPanel::kSsrOffer, 4, "btn_hp_bjl2"},
}};
// Child positions under an offer's button, counted on from 2: the caption is child 3 and the mark
// child 4. Reordering the children in the layout breaks RefreshLeftButton.
enum OfferChild { kOfferIcon = 2, kOfferCaption, kOfferSpentMark };

struct VideoBox {
  int number;  // Ends the names of its elements.
  const VideoGoods* goods;
  std::string_view message;
};
constexpr std::array<VideoBox, 2> kVideoBoxes = {{
    {1, &VideoGoods::kSClassBox, msg::kInitPanelClickAdChest1},
    {2, &VideoGoods::kAClassBox, msg::kInitPanelClickAdChest2},
}};

}  // namespace

void InitPanel::BindOffers() {
  for (const WeaponOffer& offer : kWeaponOffers) {
    // The handler keeps a reference into kWeaponOffers, not a copy. That holds because the table
    // has static storage and outlives the button; a local table would not.
    OnClickWithSound(*At(btnAds, offer.entry), [&offer] { PurchaseWeaponPanel::Offer(offer.store_id); });
  }
  OnClickWithSound(*At(btnAds, kDailyShopOffer), [] { HudCore::Show(HudTag::DailyShopMallPanel); });
  for (const VideoBox& box : kVideoBoxes) {
    OnClick(fmt::format("btnAdChest{}", box.number), [&box] {
      Msger::Broadcast(msg::kToShopPanel);
      Msger::Broadcast(box.message);
    });
  }
}

void InitPanel::RefreshLeftButton() {
  for (const WeaponOffer& offer : kWeaponOffers) {
    // The counter is compared as text: only exactly "1" marks the offer as spent, and any other
    // value leaves the button as it is.
    if (UserData::GetData(AdsTable::Get(offer.ads_id).Name) != "1") continue;
    Button& button = *At(btnAds, offer.entry);
    auto& image = button.node().Get<Image>();
    image.SetEnabled(false);
    ShowSprite(image, offer.spent_sprite);
    button.node().Child(kOfferIcon).SetActive(false);
    button.node().Child(kOfferCaption).SetActive(false);
    button.node().Child(kOfferSpentMark).SetActive(true);
    // A spent offer must not open the purchase panel again. Nothing in this method brings the
    // handler back, so BindOffers has to run before it, not after.
    button.on_click.Clear();
  }
}

void InitPanel::CheckLeftBtnStatus() {
  // Takes away the button's parent, and with it whatever else stands there. The method only hides:
  // an offer that becomes available again is not shown by it.
  const auto hide = [this](Offer offer) { At(btnAds, offer)->node().Parent()->SetActive(false); };
  const std::vector<int>& except = WeaponStorehouse::ExceptIds;
  if (LocalStore::Has(store_key::kWeaponPackBought) || ServerUserData::HasFlag(kGiftPackBit)) hide(kFlamethrowerOffer);
  if (LocalStore::Has(store_key::kSrOfferBought) || WeaponStorehouse::CheckOwnAllSRWeapon(except)) hide(kSrOffer);
  if (LocalStore::Has(store_key::kSsrOfferBought) || WeaponStorehouse::CheckOwnAllSSRWeapon(except)) hide(kSsrOffer);
  Get("skg_DailyShopExc")
      .SetActive(LocalStore::GetInt(store_key::DailyGiftDay(DailyShopMallPanel::kFreeGift)) != Clock::Local().day);
}

void InitPanel::RefreshAdChest() {
  for (const VideoBox& box : kVideoBoxes) {
    const bool ready = box.goods->Ready();
    Get(fmt::format("skgExc{}", box.number)).SetActive(ready);
    Get(fmt::format("textClickToGet{}", box.number)).SetActive(ready);
    // A ready box shows the time for zero seconds, whatever SecondsLeft would say.
    Get<Text>(fmt::format("textLeftTime{}", box.number))
        .SetText(TimeUtil::ConvertToMSNoUnit(ready ? 0 : static_cast<float>(box.goods->SecondsLeft())));
  }
}

}  // namespace game
